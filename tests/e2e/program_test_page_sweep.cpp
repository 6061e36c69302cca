// Every page of every business in the running program, at the screen size
// the test runs on (CTest runs the program once for each of 960x600,
// 1280x800 and 1600x1000 on the offscreen platform; see CMakeLists.txt).
// The program's own business set (ProgramBusinesses.h, as main.cpp
// installs it) runs against the demo front end; the demo customer with
// every business (demo01) logs in, the main window shows maximised, and for
// each business every leaf of its navigation tree is chosen in turn; the
// number of pages (and further tabs) each tree opens is checked, so a page
// that stops opening fails.  Each page, as it shows:
//   - no text is cut: each static's, label's, edit's and grid cell's text
//     and each button's, check box's, radio button's and picture button's
//     caption fits where it is drawn, at the control's font (a check box's
//     and radio button's beside the indicator, a push button's inside its
//     frame, as the widget's style places them); a combo box's chosen entry
//     and its widest entry fit its field beside the drop-down arrow;
//   - each field a customer types into holds a value of a customer's size
//     (1,000,000.00 in an amount field, as many digits as a field of digits
//     takes: an account number) without cutting it; the field gets its own
//     text back afterwards;
//   - no picture is shown smaller than it was drawn (a page too small for
//     its picture scrolls in its pane);
//   - no two controls overlap that do not overlap in the page's template;
//   - a control that lies on one of the page's painted bands at the
//     template's size lies inside that band's painted rectangle now;
//   - no control lies across the lower edge of a band's title strip.
// One picture of the main window for each page goes to
// <build>/artifacts/page_sweep/<size>/; under a real X server (the test run
// with QT_QPA_PLATFORM=xcb) QUORIN_SCREENSHOTS=<folder> also keeps the
// whole screen as the X server shows it.
#include "CGLJYMMYZHDlg.h"
#include "CGLLoginDlg.h"
#include "CMainBaseDlg.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "ProgramBusinesses.h"
#include "ProgramWorld.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/DemoFrontEnd.h"
#include "frontsim/Pacer.h"
#include "GLTranHandler.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CEdit.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"
#include "CGuiBitmapButton.h"
#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"
#include "CGuiLabelMul.h"
#include "CGuiStatic.h"
#include "CQtServices.h"
#include "CResourceScript.h"
#include "CStatic.h"
#include "TestServices.h"

#include "WndTestLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The services of the run: the screen the test runs on, a clock that stands
// still, and modal windows answered as a user passing through would (the
// login and the main window by the test's scripts, prompts with OK, any
// other window closed).
class SweepServices : public mfc::CTestServices {
public:
    SweepServices() : m_scope(*this) {}

    std::function<INT_PTR(const mfc::ModalInfo&)> onLogin;
    std::function<INT_PTR(const mfc::ModalInfo&)> onMain;
    std::vector<std::string> others;   // modal windows seen on the pages (UTF-8)

    std::optional<INT_PTR> InterceptModal(const mfc::ModalInfo& info) override
    {
        if (info.templateId == CGLLoginDlg::IDD && onLogin)
            return onLogin(info);
        if (info.templateId == CQuorinClientDlg::IDD && onMain)
            return onMain(info);
        if (info.templateId == CGLJYMMYZHDlg::IDD) {   // the demo customer's trading password
            shellwin::TypeInto(info.dialog, IDC_TRADEPWD_EDIT, "654321");
            shellwin::Click(info.dialog, IDOK);
            return IDCANCEL;
        }
        std::string seen = std::to_string(info.templateId);
        for (const std::string& t : info.texts)
            if (!t.empty()) {
                seen += " " + mfc::GbkToUtf8(t);
                break;
            }
        others.push_back(seen);
        return info.templateId == IDD_PROMPT ? IDOK : IDCANCEL;
    }
    SIZE ScreenSize() override { return m_screen.ScreenSize(); }
    RECT WorkArea() override { return m_screen.WorkArea(); }

private:
    mfc::CScopedServices m_scope;
    mfc::CQtServices m_screen;
};

struct World {
    shellwin::AppFolder app;
    frontsim::ManualClock clock;
    frontsim::DemoFrontEnd front{frontsim::DemoFrontEnd::Options{true, std::string(), false, &clock, std::string()}};
    std::unique_ptr<CQuorinClientApp> client;

    World()
    {
        EXPECT_TRUE(shellwin::LoadClientResources());
        std::error_code ec;
        for (const char* folder : {"Template", "QueryConfig"})
            std::filesystem::create_directory_symlink(std::filesystem::path(QUORIN_CLIENT_APP_DIR) / folder,
                                                      std::filesystem::path(app.Path()) / folder, ec);
        EXPECT_EQ(front.Load(), "");
        EXPECT_EQ(front.Start(app.Path() + "/"), "");
        InstallProgramBusinesses(TheBusinesses());   // the program's own set, as main() fills it
        client = std::make_unique<CQuorinClientApp>();
        client->SetBusinesses(&TheBusinesses());
        mfc::CTestServices preparing;
        mfc::CScopedServices scope(preparing);
        EXPECT_TRUE(client->Prepare());
    }
    ~World()
    {
        if (client) {
            client->Shutdown();
            client.reset();
        }
        RemoveProgramBusinesses();
        front.Stop();
    }
};

const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment<World>());

// ---- what the checks look at -------------------------------------------

CRect RectIn(CWnd* wnd, CWnd* parent)
{
    CRect r;
    wnd->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

bool Overlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const CRect& inner, const CRect& outer)
{
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const CRect& r)
{
    std::ostringstream s;
    s << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return s.str();
}

std::string Name(CWnd* control)
{
    CString text;
    control->GetWindowText(text);
    std::string name = "control " + std::to_string(control->GetDlgCtrlID());
    if (!text.IsEmpty())
        name += " \"" + mfc::GbkToUtf8(std::string(text.GetString())) + "\"";
    return name;
}

// The visible child windows of a window, in their order.
std::vector<CWnd*> VisibleChildren(CWnd* parent)
{
    std::vector<CWnd*> out;
    for (CWnd* c = parent->GetWindow(GW_CHILD); c != nullptr; c = c->GetWindow(GW_HWNDNEXT))
        if (c->IsWindowVisible())
            out.push_back(c);
    return out;
}

// The template rectangle (pixels) of each child that comes from the
// window's dialog template: found by its id, or for the controls without
// one (IDC_STATIC) by its text.
std::vector<std::optional<CRect>> TemplateRects(CWnd* parent, const std::vector<CWnd*>& children)
{
    std::vector<std::optional<CRect>> out(children.size());
    auto* dialog = dynamic_cast<CDialog*>(parent);
    const mfc::DialogTemplate* t =
        dialog != nullptr ? mfc::CResourceScript::Global().FindDialog(dialog->GetTemplateID()) : nullptr;
    if (t == nullptr)
        return out;
    using RS = mfc::CResourceScript;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const UINT id = UINT(children[i]->GetDlgCtrlID()) & 0xFFFF;
        CString text;
        children[i]->GetWindowText(text);
        for (const mfc::DialogItemTemplate& item : t->items) {
            const bool same = id != 0xFFFF ? item.id == id : (item.id == 0xFFFF && item.text == text);
            if (!same)
                continue;
            out[i] = CRect(RS::DluToPixelsX(item.x), RS::DluToPixelsY(item.y), RS::DluToPixelsX(item.x + item.cx),
                           RS::DluToPixelsY(item.y + item.cy));
            break;
        }
    }
    return out;
}

// ---- text ----------------------------------------------------------------

class TextMeasure {
public:
    TextMeasure() { m_dc.CreateCompatibleDC(nullptr); }

    // Why the control's text does not fit where it is drawn ("" when it
    // fits or the control shows no text of its own).
    std::string Cut(CWnd* control)
    {
        CString text;
        control->GetWindowText(text);
        return Cut(control, text);
    }

    // Why text would not fit where the control draws its text (its caption,
    // its value, a combo box's chosen entry).
    std::string Cut(CWnd* control, const CString& text)
    {
        if (text.IsEmpty())
            return "";
        CFont* font = control->GetFont();
        if (font == nullptr)
            return "";
        m_dc.SelectObject(font);
        CRect client;
        control->GetClientRect(&client);
        if (auto* label = dynamic_cast<CGuiLabel*>(control))
            return FormatCut(text, client, label->m_nFormat);
        if (auto* label = dynamic_cast<CGuiStatic*>(control))
            return FormatCut(text, client, label->m_nFormat);
        if (auto* label = dynamic_cast<CGuiLabelMul*>(control))
            return MultiLineCut(*label, text, client);
        if (dynamic_cast<CEdit*>(control) != nullptr) {
            const DWORD style = control->GetStyle();
            if (style & (ES_PASSWORD | ES_MULTILINE))
                return "";
            return SingleLineCut(text, wndtest::TextRoom(control));
        }
        if (dynamic_cast<CStatic*>(control) != nullptr) {
            const DWORD type = control->GetStyle() & SS_TYPEMASK;
            if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT)
                return WrappedCut(text, wndtest::TextRoom(control));
            if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE)
                return SingleLineCut(text, wndtest::TextRoom(control));
        }
        if (auto* button = dynamic_cast<CGuiBitmapButton*>(control))
            return FormatCut(text, client, button->m_nFormat);
        if (dynamic_cast<CButton*>(control) != nullptr) {
            // Push buttons inside their frame, check boxes and radio
            // buttons beside their indicator, owner-drawn ones (picture
            // buttons) in their whole client rectangle, on one line.
            if (control->GetStyle() & BS_MULTILINE)
                return WrappedCut(text, wndtest::TextRoom(control));
            return SingleLineCut(text, wndtest::TextRoom(control));
        }
        if (dynamic_cast<CComboBox*>(control) != nullptr)
            return SingleLineCut(text, wndtest::TextRoom(control));   // the field beside the arrow
        return "";
    }

    // The widest entry of a combo box when it is the chosen one, when it
    // does not fit the field ("" when every entry fits).
    std::string WidestEntryCut(CComboBox& combo)
    {
        CFont* font = combo.GetFont();
        if (font == nullptr || combo.GetCount() <= 0)
            return "";
        m_dc.SelectObject(font);
        CString widest;
        int widestCx = -1;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString entry;
            combo.GetLBText(i, entry);
            const int cx = int(m_dc.GetTextExtent(entry, entry.GetLength()).cx);
            if (cx > widestCx) {
                widestCx = cx;
                widest = entry;
            }
        }
        const std::string cut = Cut(&combo, widest);
        return cut.empty() ? "" : "entry \"" + mfc::GbkToUtf8(std::string(widest.GetString())) + "\" " + cut;
    }

    // The titles and cells of a skinned grid whose text does not fit its
    // column (the grid and its header draw a text 5 pixels inside each side
    // of the column; the first column ends a cell's text that does not fit
    // with "...", which is a cut too).
    std::vector<std::string> CellsCut(CGuiGridCtrl& grid)
    {
        std::vector<std::string> found;
        CGuiGridHeaderCtrl& header = grid.GetGuiHeader();
        CFont* titleFont = header.m_font.IsNull() ? header.GetFont() : &header.m_font;
        if (titleFont != nullptr && ::IsWindow(header.GetSafeHwnd())) {
            m_dc.SelectObject(titleFont);
            for (int col = 0; col < grid.GetColumnCount(); ++col) {
                char title[256] = {0};
                LVCOLUMN lvc{};
                lvc.mask = LVCF_TEXT;
                lvc.pszText = title;
                lvc.cchTextMax = sizeof title;
                if (!grid.GetColumn(col, &lvc))
                    continue;
                const int need = int(m_dc.GetTextExtent(title).cx);
                if (need > grid.GetColumnWidth(col) - 10)
                    found.push_back("title of column " + std::to_string(col) + " \"" + mfc::GbkToUtf8(title) +
                                    "\" needs " + std::to_string(need) + ", has " +
                                    std::to_string(grid.GetColumnWidth(col) - 10));
            }
        }
        CFont* font = grid.GetFont();
        if (font == nullptr)
            return found;
        m_dc.SelectObject(font);
        const int rows = std::min(grid.GetItemCount(), 50);
        for (int col = 0; col < grid.GetColumnCount(); ++col) {
            const int room = grid.GetColumnWidth(col) - 10;
            for (int row = 0; row < rows; ++row) {
                const CString text = grid.GetItemText(row, col);
                const CSize need = m_dc.GetTextExtent(text, text.GetLength());
                if (text.IsEmpty() || need.cx <= room)
                    continue;
                found.push_back("cell " + std::to_string(row) + "," + std::to_string(col) + " \"" +
                                mfc::GbkToUtf8(std::string(text.GetString())) + "\" needs " +
                                std::to_string(need.cx) + ", has " + std::to_string(room));
                break;   // one row a column
            }
        }
        return found;
    }

    // Where a transparent label's text goes in its client rectangle (as its
    // format places it; clipped to the rectangle).
    CRect Ink(CWnd* control)
    {
        CString text;
        control->GetWindowText(text);
        CFont* font = control->GetFont();
        if (text.IsEmpty() || font == nullptr)
            return CRect();
        m_dc.SelectObject(font);
        CRect client;
        control->GetClientRect(&client);
        UINT format = DT_SINGLELINE | DT_VCENTER;
        if (auto* label = dynamic_cast<CGuiLabel*>(control))
            format = label->m_nFormat;
        else if (auto* label = dynamic_cast<CGuiLabelMul*>(control))
            format = label->m_nFormat;
        CRect r(0, 0, client.Width(), 0);
        m_dc.DrawText(text, text.GetLength(), &r, (format & ~UINT(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
        if (r.Width() > client.Width() && !(format & DT_SINGLELINE))
            return client;   // wrapped by the label itself
        const int w = r.Width(), h = r.Height();
        int x = 0, y = 0;
        if (format & DT_CENTER)
            x = (client.Width() - w) / 2;
        else if (format & DT_RIGHT)
            x = client.Width() - w;
        if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
            y = (client.Height() - h) / 2;
        else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
            y = client.Height() - h;
        CRect ink(x, y, x + w, y + h);
        CRect clipped;
        clipped.IntersectRect(&ink, &client);
        return clipped;
    }

private:
    std::string Need(const CSize& need, const CRect& room)
    {
        std::ostringstream s;
        s << "needs " << need.cx << "x" << need.cy << ", has " << room.Width() << "x" << room.Height();
        return s.str();
    }
    std::string SingleLineCut(const CString& text, const CRect& room)
    {
        const CSize need = m_dc.GetTextExtent(text, text.GetLength());
        return need.cx <= room.Width() && need.cy <= room.Height() ? "" : Need(need, room);
    }
    std::string WrappedCut(const CString& text, const CRect& room)
    {
        CRect r(0, 0, room.Width(), 0);
        m_dc.DrawText(text, text.GetLength(), &r, DT_CALCRECT | DT_WORDBREAK);
        return r.Width() <= room.Width() && r.Height() <= room.Height() ? "" : Need(r.Size(), room);
    }
    std::string FormatCut(const CString& text, const CRect& room, UINT format)
    {
        if (format & DT_SINGLELINE)
            return SingleLineCut(text, room);
        CRect r(0, 0, room.Width(), 0);
        m_dc.DrawText(text, text.GetLength(), &r, format | DT_CALCRECT);
        return r.Width() <= room.Width() && r.Height() <= room.Height() ? "" : Need(r.Size(), room);
    }
    // As CGuiLabelMul draws: on one line when it fits or no second line
    // fits, else wrapped by its own rule.
    std::string MultiLineCut(CGuiLabelMul& label, const CString& text, const CRect& room)
    {
        const CSize extent = m_dc.GetTextExtent(text, text.GetLength());
        const int lineHeight = std::max(1, int(extent.cy));
        if (extent.cx <= room.Width() || room.Height() < 2 * lineHeight)
            return FormatCut(text, room, label.m_nFormat);
        const double perByte = double(extent.cx) / text.GetLength();
        const int maxBytes = perByte > 0 ? int(room.Width() / perByte) : text.GetLength();
        const std::vector<CString> lines = CGuiLabelMul::WrapLines(text, maxBytes);
        int width = 0;
        for (const CString& line : lines)
            width = std::max(width, int(m_dc.GetTextExtent(line, line.GetLength()).cx));
        const int n = int(lines.size());
        const int height = n * lineHeight + std::max(0, n - 1) * label.m_nLineSpace;
        return width <= room.Width() && height <= room.Height() ? "" : Need(CSize(width, height), room);
    }

    CDC m_dc;
};

// ---- the checks of one page ---------------------------------------------

// What a control covers of its parent: the transparent labels (which paint
// their text and nothing else) the rectangle their text takes, any other
// control its window.
CRect Covered(CWnd* control, CWnd* parent, TextMeasure& measure)
{
    const CRect window = RectIn(control, parent);
    if (dynamic_cast<CGuiLabel*>(control) == nullptr && dynamic_cast<CGuiLabelMul*>(control) == nullptr)
        return window;
    const CRect ink = measure.Ink(control);
    if (ink.IsRectEmpty())
        return CRect();
    CRect r = ink;
    r.OffsetRect(window.left, window.top);
    return r;
}

// The windows of a page that lay out controls of their own: the page and
// the child dialogs inside it (an order panel's tabs).
void Containers(CWnd* window, std::vector<CWnd*>& out)
{
    out.push_back(window);
    for (CWnd* c : VisibleChildren(window))
        if (dynamic_cast<CDialog*>(c) != nullptr && c->GetWindow(GW_CHILD) != nullptr)
            Containers(c, out);
}

// A picture static without text (CGuiStatic) is a band the page shows
// through a control: controls lie on it by design.
bool IsPictureBand(CWnd* control)
{
    CString text;
    control->GetWindowText(text);
    return dynamic_cast<CGuiStatic*>(control) != nullptr && text.IsEmpty();
}

// A container as it is laid out at one size: its band pictures (those it
// paints, then its picture statics) and what its visible controls cover,
// in its client coordinates.
struct Layout {
    std::vector<CRect> bands;
    std::vector<std::pair<CWnd*, CRect>> controls;
};

Layout LayoutOf(CWnd* window, TextMeasure& measure)
{
    Layout l;
    for (const CDrawOp& op : wndtest::RecordPaint(window).ops)
        if (op.kind == CDrawOp::Picture)
            l.bands.emplace_back(op.x, op.y, op.x2, op.y2);
    for (CWnd* c : VisibleChildren(window)) {
        if (IsPictureBand(c))
            l.bands.push_back(RectIn(c, window));
        else
            l.controls.emplace_back(c, Covered(c, window, measure));
    }
    return l;
}

// A field the customer types into (not a password's).
bool Editable(CWnd* control)
{
    if (dynamic_cast<CEdit*>(control) == nullptr || !control->IsWindowEnabled())
        return false;
    return (control->GetStyle() & (ES_READONLY | ES_PASSWORD | ES_MULTILINE)) == 0;
}

// A value of the size a customer puts into the field: an amount of a
// million in an amount field; in a field of digits (an account number, a
// telephone number), as many as the field takes; "" for a field of free
// text (a name, an address: it scrolls as the customer types) or one
// without a limit.
CString CustomerValue(CEdit& edit)
{
    auto* filter = dynamic_cast<CFilterEdit*>(&edit);
    if (filter != nullptr && (filter->m_strFilter == "rmb" || filter->m_strFilter == "float"))
        return "1,000,000.00";
    if (filter != nullptr && filter->m_strFilter == "max")
        return "";
    const int limit = int(edit.GetLimitText());
    std::string digits;
    for (int i = 0; i < limit; ++i)
        digits += char('0' + (i + 1) % 10);
    return CString(digits.c_str());
}

std::vector<std::string> CheckTexts(CWnd* window, TextMeasure& measure)
{
    std::vector<std::string> found;
    for (CWnd* c : VisibleChildren(window)) {
        if (const std::string cut = measure.Cut(c); !cut.empty())
            found.push_back("text cut: " + Name(c) + " " + cut);
        if (auto* combo = dynamic_cast<CComboBox*>(c))
            if (const std::string cut = measure.WidestEntryCut(*combo); !cut.empty())
                found.push_back("text cut: " + Name(c) + " " + cut);
        if (Editable(c)) {
            auto& edit = static_cast<CEdit&>(*c);
            const CString value = CustomerValue(edit);
            if (!value.IsEmpty()) {
                CString before;
                edit.GetWindowText(before);
                edit.SetWindowText(value);
                CString shown;
                edit.GetWindowText(shown);
                if (const std::string cut = measure.Cut(c, shown); !cut.empty())
                    found.push_back("a customer's value cut: " + Name(c) + " " + cut);   // the name shows the value
                edit.SetWindowText(before);
            }
        }
        if (auto* grid = dynamic_cast<CGuiGridCtrl*>(c))
            for (const std::string& cut : measure.CellsCut(*grid))
                found.push_back("text cut: " + Name(c) + " " + cut);
    }
    return found;
}

std::vector<std::string> CheckOverlaps(CWnd* window, TextMeasure& measure)
{
    std::vector<std::string> found;
    const std::vector<CWnd*> children = VisibleChildren(window);
    const std::vector<std::optional<CRect>> design = TemplateRects(window, children);
    std::vector<CRect> covered;
    for (CWnd* c : children)
        covered.push_back(Covered(c, window, measure));
    for (std::size_t i = 0; i < children.size(); ++i)
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (covered[i].IsRectEmpty() || covered[j].IsRectEmpty() || !Overlap(covered[i], covered[j]))
                continue;
            if (design[i] && design[j] && Overlap(*design[i], *design[j]))
                continue;
            if ((IsPictureBand(children[i]) && Inside(covered[j], covered[i])) ||
                (IsPictureBand(children[j]) && Inside(covered[i], covered[j])))
                continue;   // on a band shown by a picture static
            found.push_back("overlap: " + Name(children[i]) + " " + Describe(covered[i]) + " and " +
                            Name(children[j]) + " " + Describe(covered[j]));
        }
    return found;
}

// Each control that lies on a band (covers part of its picture) in the
// design lies wholly inside that band now; the design is the layout at the
// size of the template.  Bands are told apart by the order they are painted
// in.
std::vector<std::string> CheckBands(CWnd* window, const Layout& design, const Layout& now)
{
    std::vector<std::string> found;
    if (design.bands.size() != now.bands.size()) {
        found.push_back("bands: " + std::to_string(design.bands.size()) + " painted at the template's size, " +
                        std::to_string(now.bands.size()) + " now");
        return found;
    }
    for (const auto& [control, placed] : design.controls) {
        if (placed.IsRectEmpty())
            continue;
        const auto at = std::find_if(now.controls.begin(), now.controls.end(),
                                     [&](const auto& c) { return c.first == control; });
        if (at == now.controls.end())
            continue;
        for (std::size_t k = 0; k < design.bands.size(); ++k) {
            if (!Overlap(placed, design.bands[k]))
                continue;
            if (!Inside(at->second, now.bands[k]))
                found.push_back("off its band: " + Name(control) + " " + Describe(at->second) + " on band " +
                                std::to_string(k) + " " + Describe(now.bands[k]) + " (at the template's size " +
                                Describe(placed) + " on " + Describe(design.bands[k]) + ")");
        }
    }
    (void)window;
    return found;
}

// A band taller than a title bar has a title strip along its top (the
// skin's panel bands: 34 pixels, a line where the white body starts).  A
// control lies on the strip (a title, a button of the band) or on the body,
// never across the line between them, where an opaque label would cover
// the strip's colour with a white box.
constexpr int kPanelWithStrip = 60;
constexpr int kStripHeight = 34;

std::vector<std::string> CheckStrips(const Layout& now)
{
    std::vector<std::string> found;
    for (const CRect& band : now.bands) {
        if (band.Height() < kPanelWithStrip)
            continue;
        const int line = band.top + kStripHeight;
        for (const auto& [control, placed] : now.controls) {
            if (placed.IsRectEmpty() || placed.right <= band.left || placed.left >= band.right)
                continue;
            if (placed.top < line - 1 && placed.bottom > line + 1 && placed.top >= band.top - 1)
                found.push_back("across a band's title strip: " + Name(control) + " " + Describe(placed) +
                                " on band " + Describe(band) + " (strip to y " + std::to_string(line) + ")");
        }
    }
    return found;
}

// The pictures a window paints, each at least at the size it was drawn
// (stretched, or at its size, never shrunk: a page too small for its
// picture is made larger and scrolls in its pane).
std::vector<std::string> CheckPictures(CWnd* window)
{
    std::vector<std::string> found;
    for (const CDrawOp& op : wndtest::RecordPaint(window).ops) {
        if (op.kind != CDrawOp::Picture || op.sourceCx <= 0 || op.sourceCy <= 0)
            continue;
        const CRect at(op.x, op.y, op.x2, op.y2);
        if (at.Width() < op.sourceCx || at.Height() < op.sourceCy)
            found.push_back("picture shrunk: " + std::to_string(op.sourceCx) + "x" + std::to_string(op.sourceCy) +
                            " shown in " + Describe(at));
    }
    return found;
}

// All the checks of a page.
std::vector<std::string> CheckPage(CDialog* page, TextMeasure& measure)
{
    std::vector<std::string> found;
    std::vector<CWnd*> containers;
    Containers(page, containers);
    std::vector<Layout> now;
    for (CWnd* c : containers) {
        for (const std::string& f : CheckTexts(c, measure))
            found.push_back(f);
        for (const std::string& f : CheckPictures(c))
            found.push_back(f);
        for (const std::string& f : CheckOverlaps(c, measure))
            found.push_back(f);
        now.push_back(LayoutOf(c, measure));
        for (const std::string& f : CheckStrips(now.back()))
            found.push_back(f);
    }

    // The design: the page laid out at its template's size for a moment.
    const mfc::DialogTemplate* t = mfc::CResourceScript::Global().FindDialog(page->GetTemplateID());
    if (t == nullptr) {
        found.push_back("no template " + std::to_string(page->GetTemplateID()));
        return found;
    }
    const CSize size(mfc::CResourceScript::DluToPixelsX(t->cx), mfc::CResourceScript::DluToPixelsY(t->cy));
    std::vector<Layout> design;
    CRect laid;
    wndtest::AtSize(page, size, [&] {
        page->GetWindowRect(&laid);
        for (CWnd* c : containers)
            design.push_back(LayoutOf(c, measure));
    });
    if (laid.Size() != size) {
        found.push_back("the page could not be laid out at its template's size " + Describe(laid));
        return found;
    }
    for (std::size_t i = 0; i < containers.size(); ++i)
        for (const std::string& f : CheckBands(containers[i], design[i], now[i]))
            found.push_back(f);
    return found;
}

// ---- the run ---------------------------------------------------------------

struct Leaf {
    DWORD_PTR data;
    std::string name;   // UTF-8
};

void CollectLeaves(CTreeCtrl& tree, HTREEITEM item, std::vector<Leaf>& out)
{
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        if (HTREEITEM child = tree.GetChildItem(item)) {
            CollectLeaves(tree, child, out);
            continue;
        }
        const DWORD_PTR data = tree.GetItemData(item);
        if (std::none_of(out.begin(), out.end(), [&](const Leaf& l) { return l.data == data; })) {
            std::string name = mfc::GbkToUtf8(std::string(tree.GetItemText(item).GetString()));
            std::replace(name.begin(), name.end(), '/', '+');   // a file name of the picture
            out.push_back({data, name});
        }
    }
}

std::string ScreenName()
{
    const SIZE s = mfc::GetServices().ScreenSize();
    return std::to_string(s.cx) + "x" + std::to_string(s.cy);
}

class PageSweep : public ::testing::Test {
protected:
    // What a business's tree shows the demo customer: the pages its items
    // open, and the further tabs of those pages.
    struct Seen {
        int pages = 0;
        int tabs = 0;
    };

    // Logs the demo customer in, opens the business in the maximised main
    // window and checks each page of its tree; every page the tree is
    // expected to open must open, at every screen size.
    void Sweep(int business, const char* name, Seen expected)
    {
        const std::string size = ScreenName();
        services.onLogin = [](const mfc::ModalInfo& info) -> INT_PTR {
            auto& login = static_cast<CGLLoginDlg&>(*info.dialog);
            info.dialog->SetDlgItemText(IDC_LOGIN_USER, "");
            shellwin::TypeInto(info.dialog, IDC_LOGIN_USER, "demo01");
            shellwin::TypeInto(info.dialog, IDC_LOGIN_PASSWORD, "123456");
            shellwin::TypeInto(info.dialog, IDC_LOGIN_CAPTCHA, login.GetCaptchaText().GetString());
            shellwin::PressEnter(info.dialog->GetDlgItem(IDC_LOGIN_CAPTCHA));
            if (!TheBusinesses().management->IsLoggedIn())
                shellwin::Click(info.dialog, IDCANCEL);
            return IDCANCEL;
        };
        Seen seen;
        services.onMain = [&](const mfc::ModalInfo& info) -> INT_PTR {
            auto& main = static_cast<CQuorinClientDlg&>(*info.dialog);
            EXPECT_TRUE(main.IsZoomed());
            main.OpenBusiness(business);
            auto* page = dynamic_cast<CMainBaseDlg*>(main.GetPage(business));
            EXPECT_NE(page, nullptr) << name;
            if (page != nullptr)
                seen = SweepPages(main, *page, name, size);
            if (::IsWindow(main.GetSafeHwnd()))
                main.EndDialog(IDCANCEL);
            return IDCANCEL;
        };
        w.client->RunWindows();
        std::string windows;
        for (const std::string& o : services.others)
            windows += " [" + o + "]";
        EXPECT_EQ(seen.pages, expected.pages) << name << " at " << size << ": pages checked; windows seen:" << windows;
        EXPECT_EQ(seen.tabs, expected.tabs) << name << " at " << size << ": further tabs checked";
    }

    Seen SweepPages(CQuorinClientDlg& main, CMainBaseDlg& business, const std::string& name, const std::string& size)
    {
        std::vector<Leaf> leaves;
        CollectLeaves(business.GetTree(), business.GetTree().GetRootItem(), leaves);
        const std::filesystem::path folder = std::filesystem::path(QUORIN_ARTIFACT_DIR) / "page_sweep" / size;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        Seen checked;
        for (const Leaf& leaf : leaves) {
            business.SelectTreeItem(leaf.data);
            shellwin::Pump();
            CDialog* page = business.GetCurrentPage();
            const std::string where = name + " " + std::to_string(leaf.data) + " " + leaf.name + " at " + size;
            if (page == nullptr) {   // the item opens no page of its own (a window, or nothing)
                std::printf("%s: no page\n", where.c_str());
                continue;
            }
            ++checked.pages;
            ShowData(page);
            const std::string file = name + "-" + (leaf.data < 10 ? "0" : "") + std::to_string(leaf.data) + "-" +
                                     leaf.name;
            Check(main, page, where, folder / file);
            // A page with tabs: each other tab too.
            int tab = 1;
            for (CWnd* button : Tabs(page)) {
                if (!::IsWindow(page->GetSafeHwnd()))
                    break;
                const std::vector<CWnd*> before = ChildDialogs(page);
                button->SendMessage(BM_CLICK);
                shellwin::Pump();
                if (ChildDialogs(page) == before)
                    continue;
                for (CWnd* panel : ChildDialogs(page))
                    ShowData(panel);
                Check(main, page, where + " tab " + Name(button), folder / (file + "-tab" + std::to_string(tab++)));
                ++checked.tabs;
            }
        }
        return checked;
    }

    void Check(CQuorinClientDlg& main, CDialog* page, const std::string& where, const std::filesystem::path& file)
    {
        TextMeasure measure;
        for (const std::string& f : CheckPage(page, measure))
            ADD_FAILURE() << where << ": " << f;
        EXPECT_TRUE(wndtest::SavePicture(&main, file.string() + ".png")) << file;
        shellwin::WriteScreenshot(file.parent_path().filename().string() + "-" + file.filename().string());
    }

    // The page shows what the program has for the demo customer: its
    // refresh and query buttons are pressed once (the windows they bring
    // up are answered as the services answer them).
    static void ShowData(CWnd* page)
    {
        std::vector<int> ids;
        for (CWnd* c : VisibleChildren(page)) {
            CString text;
            c->GetWindowText(text);
            const std::string t = Trimmed(text);
            if (dynamic_cast<CButton*>(c) != nullptr && dynamic_cast<CGuiBitmapButton*>(c) == nullptr &&
                (t.rfind("刷新", 0) == 0 || t.find("查询") != std::string::npos))
                ids.push_back(c->GetDlgCtrlID());
        }
        const HWND self = page->GetSafeHwnd();
        for (int id : ids) {
            CWnd* button = ::IsWindow(self) ? page->GetDlgItem(id) : nullptr;
            if (button == nullptr || !button->IsWindowEnabled())
                continue;
            button->SendMessage(BM_CLICK);
            shellwin::Pump();
        }
    }
    static std::string Trimmed(const CString& text)
    {
        std::string t(text.GetString());
        t.erase(0, t.find_first_not_of(' '));
        return t;
    }
    // The picture buttons with a caption of their own (tab buttons; the
    // paging bar's two labels are not).
    static std::vector<CWnd*> Tabs(CWnd* page)
    {
        std::vector<CWnd*> tabs;
        for (CWnd* c : VisibleChildren(page)) {
            CString text;
            c->GetWindowText(text);
            const int id = c->GetDlgCtrlID();
            if (dynamic_cast<CGuiBitmapButton*>(c) != nullptr && !text.IsEmpty() && id != CListBaseDlg::IDC_CURPAGE &&
                id != CListBaseDlg::IDC_PAGECOUNT)
                tabs.push_back(c);
        }
        return tabs;
    }
    static std::vector<CWnd*> ChildDialogs(CWnd* page)
    {
        std::vector<CWnd*> out;
        for (CWnd* c : VisibleChildren(page))
            if (dynamic_cast<CDialog*>(c) != nullptr)
                out.push_back(c);
        return out;
    }

    World& w = *ProgramEnvironment<World>::Get();
    SweepServices services;
};

// The demo customer (signed up for every business) opens a page for every
// item of each tree but the management tree's three sign-ups already made
// (a prompt says so); the gold tree's order page has a second tab.
TEST_F(PageSweep, Gold) { Sweep(CMainBaseDlg::kGold, "gold", {18, 1}); }
TEST_F(PageSweep, Fund) { Sweep(CMainBaseDlg::kFund, "fund", {10, 0}); }
TEST_F(PageSweep, Wealth) { Sweep(CMainBaseDlg::kWealth, "wealth", {9, 0}); }
TEST_F(PageSweep, Custody) { Sweep(CMainBaseDlg::kCustody, "custody", {4, 0}); }
TEST_F(PageSweep, Manage) { Sweep(CMainBaseDlg::kManage, "manage", {9, 0}); }

} // namespace
