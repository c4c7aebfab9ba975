#pragma once

#include "engine/data/Asset.h"

// The asset kind of the control settings; it holds nothing so far.
class ControlSettings : public engine::Asset {};
