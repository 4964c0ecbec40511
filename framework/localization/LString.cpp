/*
 * Passes each table name to LocalizedDict::Load, one method per table, so the caller decides the
 * order of loading.
 */
#include "framework/localization/LString.h"

#include "framework/localization/LocalizedDict.h"

namespace framework::localization {

void LString::Load_TrevokText() { LocalizedDict::Load(TrevokText); }
void LString::Load_ScriptText() { LocalizedDict::Load(ScriptText); }
void LString::Load_UIPrefabText() { LocalizedDict::Load(UIPrefabText); }

}  // namespace framework::localization
