/*
 * Turns one dialog template of the loaded resource script into a plain description held in g_page,
 * then builds that page from Qt widgets each time it is opened. PrepareQuestionnaire must run
 * first. It converts dialog units to pixels and GBK texts to QString once, so
 * OpenQuestionnaireInCode covers only widget creation, showing, painting and deletion. Each
 * opening builds a new widget tree from g_page and deletes it before returning.
 */
#include "QuestionnaireBaseline.h"

#include "CResourceScript.h"
#include "CWnd.h"
#include "GbkText.h"
#include "WndBenchSupport.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <vector>

namespace benchbase {

namespace {

enum class Kind { Label, Radio, Push };

struct Control {
    Kind kind = Kind::Label;
    QString text;
    QRect rect;
    Qt::Alignment align = Qt::AlignLeft;
    bool group = false;   // a radio button that starts a new group
};

struct Page {
    QRect rect;
    QString fontFace;
    bool scroll = false;
    std::vector<Control> controls;
};

// Written by PrepareQuestionnaire and read by every OpenQuestionnaireInCode call.
Page g_page;

// Scales x and width with the horizontal dialog-unit factor, and y and height with the vertical
// one.
QRect Pixels(int x, int y, int cx, int cy)
{
    return QRect(mfc::CResourceScript::DluToPixelsX(x), mfc::CResourceScript::DluToPixelsY(y),
                 mfc::CResourceScript::DluToPixelsX(cx), mfc::CResourceScript::DluToPixelsY(cy));
}

// Decodes the GBK bytes straight to UTF-16 for QString, with no UTF-8 step.
QString Text(const CString& gbk)
{
    return QString::fromStdU16String(mfc::GbkToUtf16(gbk.View()));
}

} // namespace

bool PrepareQuestionnaire(UINT templateId)
{
    const mfc::DialogTemplate* t = mfc::CResourceScript::Global().FindDialog(templateId);
    if (t == nullptr)
        return false;
    g_page.rect = Pixels(0, 0, t->cx, t->cy);
    g_page.fontFace = Text(t->fontFace);
    g_page.scroll = (t->style & WS_VSCROLL) != 0;
    // True at the start and after any non-radio control, so the first radio of each run opens a
    // group even without WS_GROUP. Inside a run, only WS_GROUP starts a new one. For example,
    // label, radio, radio with WS_GROUP, radio gives the groups {1st} and {2nd, 3rd}.
    bool groupStarts = true;
    for (const mfc::DialogItemTemplate& item : t->items) {
        Control c;
        c.text = Text(item.text);
        c.rect = Pixels(item.x, item.y, item.cx, item.cy);
        if (item.className.CompareNoCase("Button") == 0) {
            const DWORD type = item.style & BS_TYPEMASK;
            if (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON) {
                c.kind = Kind::Radio;
                c.group = groupStarts || (item.style & WS_GROUP) != 0;
                groupStarts = false;
            } else {
                c.kind = Kind::Push;
                groupStarts = true;
            }
        } else {
            c.kind = Kind::Label;
            const DWORD type = item.style & SS_TYPEMASK;
            // Only SS_CENTER and SS_RIGHT change the alignment; every other static type stays
            // left.
            c.align = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
            groupStarts = true;
        }
        g_page.controls.push_back(std::move(c));
    }
    return true;
}

void OpenQuestionnaireInCode(CWnd* host)
{
    // With no host, the page becomes a top-level window.
    auto* page = new QWidget(host ? host->GetQWidget() : nullptr);
    QFont font(g_page.fontFace);
    font.setPixelSize(12);
    page->setFont(font);
    page->setGeometry(g_page.rect);
    QButtonGroup* group = nullptr;
    for (const Control& c : g_page.controls) {
        switch (c.kind) {
        case Kind::Label: {
            auto* label = new QLabel(c.text, page);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(c.align | Qt::AlignTop);
            label->setGeometry(c.rect);
            break;
        }
        case Kind::Radio: {
            // A fresh QButtonGroup for each group start keeps the radios of different groups
            // independent of one another.
            if (c.group || group == nullptr)
                group = new QButtonGroup(page);
            auto* radio = new QRadioButton(c.text, page);
            radio->setGeometry(c.rect);
            group->addButton(radio);
            break;
        }
        case Kind::Push: {
            auto* push = new QPushButton(c.text, page);
            push->setGeometry(c.rect);
            break;
        }
        }
    }
    if (g_page.scroll) {
        auto* bar = new QScrollBar(Qt::Vertical, page);
        // A 16-pixel bar along the right edge covers the full page height, with a fixed range of 0
        // to 55.
        bar->setGeometry(g_page.rect.width() - 16, 0, 16, g_page.rect.height());
        bar->setRange(0, 55);
    }
    page->show();
    wndtest::PaintNow(page);
    // Every widget and button group was created with the page as parent, so deleting the page
    // removes them all.
    delete page;
    wndtest::DeleteDestroyed();
}

} // namespace benchbase
