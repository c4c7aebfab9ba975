/*
 * Passes the layout wishes to the visitor under their authored names; layout groups read the sizes
 * by axis through Min, Preferred and Flexible.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void LayoutElement::Fields(FieldVisitor& v) {
  v.Field("ignoreLayout", ignoreLayout_);
  v.Field("minWidth", minWidth_);
  v.Field("minHeight", minHeight_);
  v.Field("preferredWidth", preferredWidth_);
  v.Field("preferredHeight", preferredHeight_);
  v.Field("flexibleWidth", flexibleWidth_);
  v.Field("flexibleHeight", flexibleHeight_);
}

}  // namespace engine
