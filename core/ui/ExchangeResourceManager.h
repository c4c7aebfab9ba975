#pragma once

#include "engine/scene/Component.h"

// Stand-in: the pool of item toasts on the messages UI. Only the component
// exists so far; the toasts come with the messages.
class ExchangeResourceManager : public engine::Component {};
