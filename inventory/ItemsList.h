#pragma once

#include "core/SingletonBehaviour.h"

// Stand-in: the item catalogue (one per game scene). So far only the singleton itself
// exists, so that scene changes can clear it; its behaviour comes with the
// part of the game that owns it.
class ItemsList : public SingletonBehaviour<ItemsList> {};
