// The Qt baseline of the questionnaire benchmark (client/src/manage/bench):
// a page with the questionnaire's 42 radio buttons in ten groups, their
// question captions and the submit button, built in Qt code as a child of
// `host`, shown and painted (wndtest::PaintNow), then deleted.  The header names no Qt type, so client code can
// call it.
#pragma once

class CWnd;

namespace benchbase {

void OpenQuestionnaireInCode(CWnd* host);

} // namespace benchbase
