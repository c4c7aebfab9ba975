#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/runtime/NamedCalls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

// The HUD clock: writes the clock's time of day into its text from its first
// frame on and after every game minute (and whenever the time is set, as a
// loaded save does). A tap asks the tooltip to tell the time played since
// the new game began, in days and hours.
class TimeRepresentation : public engine::Component {
 public:
  enum class TimeFormat { Long = 0, Short = 1 };

  // The tapped widget's position and the tooltip's text.
  static inline engine::Event<engine::Vec3, std::string> OnDescriptionClick;

  void Start() override;
  void OnDestroy() override;

  // "HH:mm" (Long, 24-hour) or "hh:mm tt" (Short, 12-hour with AM / PM).
  static std::string Format(TimeFormat format, int hour, int minute);
  // The tooltip: the game time played, as days and hours.
  static std::string DescriptionText(int hoursSinceStart);

  // The tap on the clock (wired to the widget by name).
  void OnTimeViewClick();
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("OnTimeViewClick", &TimeRepresentation::OnTimeViewClick);
  }

  void Fields(engine::FieldVisitor& v);

 private:
  void OnNewMinute(int minute);

  engine::Ref<engine::Text> text_;
  TimeFormat format_ = TimeFormat::Long;
  bool subscribed_ = false;
};

ENGINE_ENUM_NAMES(TimeRepresentation::TimeFormat, Long, Short)
