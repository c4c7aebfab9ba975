/*
 * Measures the average frame rate over each refresh interval and writes it to a label. Start
 * settles the format and the interval, which Update and Show then use without checking again.
 */
#include "progression/ui/FrameRateCounter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/localization/Localization.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* Placeholder = "{0}";
}

void FrameRateCounter::Start() {
  formatText_ = format_.empty() ? std::string(Placeholder) : engine::Localization::Shared().Get(format_);
  // Show replaces at the found position without a test; without the placeholder, replace would
  // throw std::out_of_range.
  if (formatText_.find(Placeholder) == std::string::npos) {
    engine::Log::Error("The frame-rate counter's text '" + format_ + "' has no {0} for the number");
    formatText_ = Placeholder;
  }
  // Written as a negation so that NaN is caught too. An interval above 0 also keeps elapsed_ above
  // 0 at the division in Update.
  if (!(refreshInterval_ > 0.0f)) {
    engine::Log::Error("The frame-rate counter needs a refresh interval above 0 seconds");
    refreshInterval_ = 0.5f;
  }
  if (engine::Text* text = text_.Get()) text->SetText("");
}

void FrameRateCounter::Update() {
  ++frames_;
  elapsed_ += engine::Time::UnscaledDeltaTime();
  if (elapsed_ < refreshInterval_) return;
  // Divides by the time really passed, not the interval: 31 frames in 0.52 s give 59.6, shown as
  // 60.
  Show(static_cast<int>(std::lround(frames_ / elapsed_)));
  frames_ = 0;
  elapsed_ = 0.0;
}

void FrameRateCounter::Show(int framesPerSecond) {
  shown_ = framesPerSecond;
  engine::Text* text = text_.Get();
  if (text == nullptr) return;
  std::string line = formatText_;
  line.replace(line.find(Placeholder), std::string(Placeholder).size(), std::to_string(framesPerSecond));
  text->SetText(std::move(line));
}

void FrameRateCounter::Fields(engine::FieldVisitor& v) {
  v.Field("_text", text_);
  v.Field("_format", format_);
  v.Field("_refreshInterval", refreshInterval_);
}
