// The Qt baseline of the questionnaire benchmark (client/src/manage/bench):
// the page of a dialog template built in Qt code -- every control of the
// template with its text, place and kind (labels, radio buttons in their
// groups, push buttons), the template's font and its vertical scroll bar --
// as a child of `host`, shown and painted (wndtest::PaintNow), then deleted.
// The texts are converted to the toolkit's strings once, by Prepare, as the
// other baselines take their texts ready-made.  The header names no Qt type,
// so client code can call it.
#pragma once

#include "WinTypes.h"

class CWnd;

namespace benchbase {

/// Reads template `templateId` of the loaded resource script; false when
/// it is missing.
bool PrepareQuestionnaire(UINT templateId);

/// One opening of the prepared page.
void OpenQuestionnaireInCode(CWnd* host);

} // namespace benchbase
