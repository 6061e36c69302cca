// Every dialog template of the client's resource script builds, and each of
// its controls is the windowing layer's class for its window class, with
// the widget, id and visible and enabled state the template gives it.
#include "PageTestSupport.h"
#include "TemplateCheckGTest.h"

#include <gtest/gtest.h>

namespace {

TEST(ClientTemplates, EveryControlIsItsClassWithItsWidgetAndState)
{
    ASSERT_TRUE(pagetest::LoadClientResources());
    ASSERT_GT(mfc::CResourceScript::Global().DialogCount(), 0u);
    mfc::ExpectAllTemplateControls();
}

} // namespace
