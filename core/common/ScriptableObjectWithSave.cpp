/*
 * Gives the abstract base its destructor, defined here out of line.
 */
#include "core/common/ScriptableObjectWithSave.h"

namespace Common {

ScriptableObjectWithSave::~ScriptableObjectWithSave() = default;

}  // namespace Common
