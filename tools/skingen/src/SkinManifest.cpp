// Sizes.  A pop-up window takes the size of its background picture, so each
// background is the client area its dialog template needs (dialog units
// become pixels at 6/4 across and 12/8 down):
//     prompt.bmp              602 x 159   template 251 (401 x 106)
//     bk_login.bmp            480 x 320   template 216; its banner fills the
//                                         top 113 pixels (75 dialog units)
//     bk_password.bmp         480 x 250   templates 250 (320 x 161), 240 and
//                                         218 share it
//     报单提交.bmp             566 x 245   template 176 (377 x 163)
//     查看公告详情.bmp          756 x 386   templates 171 (504 x 257) and 175
//     右下角弹出对话框背景.bmp   260 x 150   template 173
//     月历_背景.bmp            200 x 150   template 168: year row in the top
//                                         30 pixels, month keys 40 x 24
// Bands that pages stretch or tile are uniform from left to right (1200
// pixels wide, the band's own height), so the small pictures placed on them
// (paging keys, header icons, business buttons, tabs) are cut from them and
// meet them without a seam.  Buttons that the program sizes to their picture
// are as wide as their longest caption needs; where a caption begins with
// blanks the picture has its icon in that room (the program centres the
// caption).  The quick buttons of the business pages carry their captions;
// the gold page writes the risk button's caption itself.
#include "SkinManifest.h"

namespace skingen {

namespace {

// FolderFor replaces {scheme} with each name from Schemes(), so rows in this folder become
// "skin/blue", "skin/yellow" and so on, and SkinGenerator renders them once per scheme. The other
// four folders have no placeholder, so they are rendered once. IsResource compares against the
// literal strings of the icons and bitmaps folders, so renaming either constant also needs
// IsResource changed.
constexpr const char8_t* kScheme = u8"skin/{scheme}";
constexpr const char8_t* kCommon = u8"skin";
constexpr const char8_t* kLogo = u8"skin/logo";
constexpr const char8_t* kIcons = u8"icons";
constexpr const char8_t* kBitmaps = u8"bitmaps";

using K = Kind;
using S = State;
using T = Tone;

// Where the pictures cut from a band sit inside it.
constexpr Backdrop kPaging{u8"表格底部背景.bmp", 0, 5};
// The three navigation offsets are rows in the 40-pixel navigation band where a picture's top
// sits. With heights 13, 16 and 26 they cover rows 15-27, 12-27 and 8-33. All three place pictures
// at x 0, and Cut repeats the band across wider pictures.
constexpr Backdrop kNavSkin{u8"导航条背景.bmp", 0, 15};
constexpr Backdrop kNavTool{u8"导航条背景.bmp", 0, 12};
constexpr Backdrop kNavQuick{u8"导航条背景.bmp", 0, 8};  // template 118: y 5 dialog units
// 73-pixel business buttons start at row 20 of the 93-row head band, so they end on its last row
// (20 + 73 = 93). The separator uses the same offset, while the logo row gives its own x of 5.
constexpr Backdrop kHead{u8"head.bmp", 0, 20};
// The 26-pixel tabs take rows 4 to 29 of the 30-row tab strip.
constexpr Backdrop kTab{u8"TabBK.bmp", 0, 4};
// The 48 x 48 prompt icons take columns 17 to 64 and rows 10 to 57 of the 602 x 159 prompt
// background.
constexpr Backdrop kPrompt{u8"prompt.bmp", 17, 10};
// The 20 x 20 month arrows sit at rows 5 to 24, inside the 30-pixel year row. The 40 x 24 month
// keys below start at row 40, under that row.
constexpr Backdrop kCalendarHead{u8"月历_背景.bmp", 4, 5};
constexpr Backdrop kCalendarBody{u8"月历_背景.bmp", 10, 40};
// The 100 x 32 login and exit buttons take columns 150 to 249 and rows 250 to 281 of the 480 x 320
// login background. The 80 x 26 and 30 x 22 rows reuse the same corner.
constexpr Backdrop kLoginBody{u8"bk_login.bmp", 150, 250};
// A default Backdrop has a null file. RenderPass tests that pointer and skips the lookup, so the
// picture is painted with a null QImage as its backdrop.
constexpr Backdrop kWhite{};

}  // namespace

// folder, file, width, height, kind, state, tone, key, icon, caption, backdrop
const std::vector<SkinEntry>& Manifest()
{
    // Built once, on the first call, as a function-local static. Every call returns the same
    // vector, and Picture::entry points into it. Order matters: RenderPass finds a backdrop only
    // among pictures drawn earlier in the same pass and the same resolved folder, so a band must
    // be listed before the rows cut from it. A row listed before its band, or naming a file from
    // another folder, silently gets no backdrop. The common-folder buttons find the login
    // background because both are in "skin" and drawn in the blue pass.
    static const std::vector<SkinEntry> table = {
        // ---- bands and backgrounds of each scheme --------------------------
        {kScheme, u8"表格底部背景.bmp", 1200, 27, K::Band, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"标题背景.bmp", 1200, 31, K::HeadingBand, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"query_bk2.bmp", 1200, 44, K::PanelBand, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"TradeBK.bmp", 1200, 100, K::PanelBand, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"TradeBK2.bmp", 1200, 400, K::PanelBand, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"TradeBK3.bmp", 400, 300, K::PanelBand, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"表头背景.bmp", 10, 25, K::HeaderTile, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"栏目标题背景.bmp", 182, 40, K::ColumnTitle, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"栏目说明背景.bmp", 182, 200, K::InfoPanel, S::Normal, T::Light, Key::None, Icon::Info, nullptr, kWhite},
        {kScheme, u8"导航条背景.bmp", 200, 40, K::NavBand, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"TabBK.bmp", 100, 30, K::TabStrip, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"head.bmp", 1920, 93, K::HeadBand, S::Normal, T::Primary, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"prompt.bmp", 602, 159, K::PopupBack, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"报单提交.bmp", 566, 245, K::PopupBack, S::Normal, T::Light, Key::None, Icon::Order, nullptr, kWhite},
        {kScheme, u8"查看公告详情.bmp", 756, 386, K::PopupBack, S::Normal, T::Light, Key::None, Icon::Info, nullptr, kWhite},
        {kScheme, u8"右下角弹出对话框背景.bmp", 260, 150, K::PopupBack, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"月历_背景.bmp", 200, 150, K::CalendarBack, S::Normal, T::Light, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"welcome.bmp", 960, 600, K::Welcome, S::Normal, T::Primary, Key::None, Icon::Emblem,
         u8"欢迎使用 Quorin 网上交易客户端", kWhite},

        // ---- push buttons (the program draws their captions) ---------------
        {kScheme, u8"Btn.bmp", 80, 26, K::Button, S::Normal, T::Primary, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"Btn2.bmp", 80, 26, K::Button, S::Hover, T::Primary, Key::None, Icon::None, nullptr, kWhite},
        {kScheme, u8"BtnQuery.bmp", 72, 24, K::IconButton, S::Normal, T::Primary, Key::None, Icon::Search, nullptr, kWhite},
        {kScheme, u8"BtnQuery2.bmp", 72, 24, K::IconButton, S::Hover, T::Primary, Key::None, Icon::Search, nullptr, kWhite},
        {kScheme, u8"BtnRefresh.bmp", 100, 24, K::IconButton, S::Normal, T::Primary, Key::None, Icon::Refresh, nullptr, kWhite},
        {kScheme, u8"BtnRefresh2.bmp", 100, 24, K::IconButton, S::Hover, T::Primary, Key::None, Icon::Refresh, nullptr, kWhite},
        {kScheme, u8"export.bmp", 100, 24, K::IconButton, S::Normal, T::Light, Key::None, Icon::Export, nullptr, kWhite},
        {kScheme, u8"setting.bmp", 72, 24, K::IconButton, S::Normal, T::Light, Key::None, Icon::Setting, nullptr, kWhite},
        {kScheme, u8"keyboard.bmp", 30, 22, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Keyboard, nullptr, kWhite},

        // ---- paging bar (cut from the paging band) -------------------------
        {kScheme, u8"firstpage.bmp", 16, 16, K::SmallIcon, S::Normal, T::Primary, Key::None, Icon::First, nullptr, kPaging},
        {kScheme, u8"prepage.bmp", 16, 16, K::SmallIcon, S::Normal, T::Primary, Key::None, Icon::Prev, nullptr, kPaging},
        {kScheme, u8"nextpage.bmp", 16, 16, K::SmallIcon, S::Normal, T::Primary, Key::None, Icon::Next, nullptr, kPaging},
        {kScheme, u8"lastpage.bmp", 16, 16, K::SmallIcon, S::Normal, T::Primary, Key::None, Icon::Last, nullptr, kPaging},
        {kScheme, u8"firstpage2.bmp", 16, 16, K::SmallIcon, S::Disabled, T::Primary, Key::None, Icon::First, nullptr, kPaging},
        {kScheme, u8"prepage2.bmp", 16, 16, K::SmallIcon, S::Disabled, T::Primary, Key::None, Icon::Prev, nullptr, kPaging},
        {kScheme, u8"nextpage2.bmp", 16, 16, K::SmallIcon, S::Disabled, T::Primary, Key::None, Icon::Next, nullptr, kPaging},
        {kScheme, u8"lastpage2.bmp", 16, 16, K::SmallIcon, S::Disabled, T::Primary, Key::None, Icon::Last, nullptr, kPaging},
        {kScheme, u8"listbtnspliter.bmp", 16, 16, K::Separator, S::Normal, T::Primary, Key::None, Icon::None, nullptr, kPaging},
        {kScheme, u8"ListBtnBK.bmp", 80, 26, K::LabelBack, S::Normal, T::Light, Key::None, Icon::None, nullptr,
         {u8"表格底部背景.bmp", 0, 0}},

        // ---- business page frame -------------------------------------------
        {kScheme, u8"蓝色版本.bmp", 13, 13, K::SmallIcon, S::Normal, T::Primary, Key::None, Icon::SkinBlue, nullptr, kNavSkin},
        {kScheme, u8"黄色版本.bmp", 13, 13, K::SmallIcon, S::Normal, T::Primary, Key::None, Icon::SkinYellow, nullptr, kNavSkin},
        {kScheme, u8"帮助.bmp", 17, 16, K::SmallIcon, S::Normal, T::Primary, Key::None, Icon::Help, nullptr, kNavTool},
        {kScheme, u8"退出.bmp", 17, 16, K::SmallIcon, S::Normal, T::Primary, Key::None, Icon::Power, nullptr, kNavTool},

        // Quick buttons of the business pages: the captions are in the
        // pictures; the risk button's text is written by the gold page.
        {kScheme, u8"黄金委托申报_1.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Order, u8"委托申报", kNavQuick},
        {kScheme, u8"黄金委托申报_2.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Order, u8"委托申报", kNavQuick},
        {kScheme, u8"黄金保证金转账_1.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Transfer, u8"保证金转账", kNavQuick},
        {kScheme, u8"黄金保证金转账_2.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Transfer, u8"保证金转账", kNavQuick},
        {kScheme, u8"风险度_1.bmp", 150, 26, K::IconButton, S::Normal, T::Light, Key::Red, Icon::Risk, nullptr, kNavQuick},
        {kScheme, u8"风险度_2.bmp", 150, 26, K::IconButton, S::Hover, T::Light, Key::Red, Icon::Risk, nullptr, kNavQuick},
        {kScheme, u8"基金买入_1.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Buy, u8"基金买入", kNavQuick},
        {kScheme, u8"基金买入_2.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Buy, u8"基金买入", kNavQuick},
        {kScheme, u8"基金赎回_1.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Redeem, u8"基金赎回", kNavQuick},
        {kScheme, u8"基金赎回_2.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Redeem, u8"基金赎回", kNavQuick},
        {kScheme, u8"基金当前持有产品查询_1.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Holdings, u8"持有产品查询", kNavQuick},
        {kScheme, u8"基金当前持有产品查询_2.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Holdings, u8"持有产品查询", kNavQuick},
        {kScheme, u8"理财新开单买入_1.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Buy, u8"新开单买入", kNavQuick},
        {kScheme, u8"理财新开单买入_2.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Buy, u8"新开单买入", kNavQuick},
        {kScheme, u8"理财赎回_1.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Redeem, u8"理财赎回", kNavQuick},
        {kScheme, u8"理财赎回_2.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Redeem, u8"理财赎回", kNavQuick},
        {kScheme, u8"理财持有产品份额查询_1.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Holdings, u8"持有份额查询", kNavQuick},
        {kScheme, u8"理财持有产品份额查询_2.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Holdings, u8"持有份额查询", kNavQuick},
        {kScheme, u8"存管银转证_1.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::BankToSec, u8"银行转证券", kNavQuick},
        {kScheme, u8"存管银转证_2.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::BankToSec, u8"银行转证券", kNavQuick},
        {kScheme, u8"存管证转银_1.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::SecToBank, u8"证券转银行", kNavQuick},
        {kScheme, u8"存管证转银_2.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::SecToBank, u8"证券转银行", kNavQuick},
        {kScheme, u8"管理结算账户余额查询_1.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Balance, u8"结算账户余额", kNavQuick},
        {kScheme, u8"管理结算账户余额查询_2.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Balance, u8"结算账户余额", kNavQuick},
        {kScheme, u8"管理密码修改_1.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Password, u8"密码修改", kNavQuick},
        {kScheme, u8"管理密码修改_2.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Password, u8"密码修改", kNavQuick},
        {kScheme, u8"管理风险评估_1.bmp", 120, 26, K::CaptionButton, S::Normal, T::Light, Key::Red, Icon::Assessment, u8"风险评估", kNavQuick},
        {kScheme, u8"管理风险评估_2.bmp", 120, 26, K::CaptionButton, S::Hover, T::Light, Key::Red, Icon::Assessment, u8"风险评估", kNavQuick},

        // ---- main window header: business buttons carry their captions -----
        {kScheme, u8"黄金_1.bmp", 97, 73, K::BusinessButton, S::Normal, T::Primary, Key::None, Icon::Gold, u8"黄金", kHead},
        {kScheme, u8"黄金_2.bmp", 97, 73, K::BusinessButton, S::Hover, T::Primary, Key::None, Icon::Gold, u8"黄金", kHead},
        {kScheme, u8"基金_1.bmp", 97, 73, K::BusinessButton, S::Normal, T::Primary, Key::None, Icon::Fund, u8"基金", kHead},
        {kScheme, u8"基金_2.bmp", 97, 73, K::BusinessButton, S::Hover, T::Primary, Key::None, Icon::Fund, u8"基金", kHead},
        {kScheme, u8"理财_1.bmp", 97, 73, K::BusinessButton, S::Normal, T::Primary, Key::None, Icon::Wealth, u8"理财", kHead},
        {kScheme, u8"理财_2.bmp", 97, 73, K::BusinessButton, S::Hover, T::Primary, Key::None, Icon::Wealth, u8"理财", kHead},
        {kScheme, u8"存管_1.bmp", 97, 73, K::BusinessButton, S::Normal, T::Primary, Key::None, Icon::Custody, u8"存管", kHead},
        {kScheme, u8"存管_2.bmp", 97, 73, K::BusinessButton, S::Hover, T::Primary, Key::None, Icon::Custody, u8"存管", kHead},
        {kScheme, u8"管理_1.bmp", 97, 73, K::BusinessButton, S::Normal, T::Primary, Key::None, Icon::Manage, u8"管理", kHead},
        {kScheme, u8"管理_2.bmp", 97, 73, K::BusinessButton, S::Hover, T::Primary, Key::None, Icon::Manage, u8"管理", kHead},
        {kScheme, u8"菜单间隔线.bmp", 1, 73, K::Separator, S::Normal, T::Primary, Key::None, Icon::None, nullptr, kHead},
        {kScheme, u8"MainLogo.bmp", 124, 66, K::AppLogo, S::Normal, T::Primary, Key::None, Icon::Emblem, u8"Quorin",
         {u8"head.bmp", 5, 20}},

        // ---- gold order panel tabs -----------------------------------------
        {kScheme, u8"TabBtnUnSel.bmp", 140, 26, K::TabButton, S::Normal, T::Light, Key::None, Icon::None, nullptr, kTab},
        {kScheme, u8"TabBtnSel.bmp", 140, 26, K::TabButton, S::Hover, T::Primary, Key::None, Icon::None, nullptr, kTab},

        // ---- prompt box icons (cut from the prompt background) -------------
        {kScheme, u8"yes.bmp", 48, 48, K::PromptIcon, S::Normal, T::Neutral, Key::None, Icon::Check, nullptr, kPrompt},
        {kScheme, u8"no.bmp", 48, 48, K::PromptIcon, S::Normal, T::Neutral, Key::None, Icon::Cross, nullptr, kPrompt},
        {kScheme, u8"warn.bmp", 48, 48, K::PromptIcon, S::Normal, T::Neutral, Key::None, Icon::Warn, nullptr, kPrompt},

        // ---- month picker --------------------------------------------------
        {kScheme, u8"月历_普通.bmp", 40, 24, K::Button, S::Normal, T::Light, Key::Red, Icon::None, nullptr, kCalendarBody},
        {kScheme, u8"月历_鼠标移上.bmp", 40, 24, K::Button, S::Hover, T::Light, Key::Red, Icon::None, nullptr, kCalendarBody},
        {kScheme, u8"月历_向前.bmp", 20, 20, K::SmallIcon, S::Normal, T::Primary, Key::Red, Icon::ArrowLeft, nullptr, kCalendarHead},
        {kScheme, u8"月历_向后.bmp", 20, 20, K::SmallIcon, S::Normal, T::Primary, Key::Red, Icon::ArrowRight, nullptr, kCalendarHead},

        // ---- report window -----------------------------------------------------

        // ---- gold pages --------------------------------------------------------

        // ---- fund pages --------------------------------------------------------

        // ---- wealth-management pages -------------------------------------------

        // ---- custody pages -----------------------------------------------------

        // ---- account-management pages ------------------------------------------

        // ---- common skin folder: login, unlock, password, proxy windows ----
        {kCommon, u8"bk_login.bmp", 480, 320, K::LoginBack, S::Normal, T::Primary, Key::None, Icon::Emblem,
         u8"Quorin 网上交易客户端", kWhite},
        {kCommon, u8"bk_password.bmp", 480, 250, K::PopupBack, S::Normal, T::Light, Key::None, Icon::Password, nullptr, kWhite},
        {kCommon, u8"login_1.bmp", 100, 32, K::IconButton, S::Normal, T::Primary, Key::Black, Icon::Login, nullptr, kLoginBody},
        {kCommon, u8"login_2.bmp", 100, 32, K::IconButton, S::Hover, T::Primary, Key::Black, Icon::Login, nullptr, kLoginBody},
        {kCommon, u8"exit_1.bmp", 100, 32, K::IconButton, S::Normal, T::Slate, Key::Black, Icon::Power, nullptr, kLoginBody},
        {kCommon, u8"exit_2.bmp", 100, 32, K::IconButton, S::Hover, T::Slate, Key::Black, Icon::Power, nullptr, kLoginBody},
        {kCommon, u8"commsetup_1.bmp", 80, 26, K::Button, S::Normal, T::Slate, Key::Black, Icon::None, nullptr, kLoginBody},
        {kCommon, u8"commsetup_2.bmp", 80, 26, K::Button, S::Hover, T::Slate, Key::Black, Icon::None, nullptr, kLoginBody},
        {kCommon, u8"keyboard.bmp", 30, 22, K::CaptionButton, S::Normal, T::Light, Key::None, Icon::Keyboard, nullptr, kLoginBody},

        // ---- bank logo (named after the bank number) -----------------------
        {kLogo, u8"0001.bmp", 200, 66, K::BankLogo, S::Normal, T::Neutral, Key::None, Icon::Emblem, u8"个人网上银行", kWhite},

        // ---- program resources (client/res) --------------------------------
        {kIcons, u8"QuorinClient.ico", 32, 32, K::AppIcon, S::Normal, T::Neutral, Key::None, Icon::Emblem, nullptr, kWhite},
        {kIcons, u8"QuorinClient48.png", 48, 48, K::AppIcon, S::Normal, T::Neutral, Key::None, Icon::Emblem, nullptr, kWhite},
        {kBitmaps, u8"tree_item.bmp", 16, 16, K::TreeImage, S::Normal, T::Neutral, Key::None, Icon::TreeItem, nullptr, kWhite},
        {kBitmaps, u8"tree_selected.bmp", 16, 16, K::TreeImage, S::Normal, T::Neutral, Key::None, Icon::TreeSelected, nullptr, kWhite},
    };
    // Callers hold this reference and pointers into it, so the table must not be modified once
    // built.
    return table;
}

// Each name here is one rendering pass and one folder, "skin/<name>", and SkinPainter is built
// from the same string. Adding a name adds a full copy of the scheme rows, and the order here is
// the order their pictures appear in RenderSkins's result.
const std::vector<QString>& Schemes()
{
    static const std::vector<QString> schemes = {QStringLiteral("blue"), QStringLiteral("yellow")};
    return schemes;
}

// The char8_t literals are passed to fromUtf8 as plain bytes. A null pointer, as in a row without
// a caption, gives a null, empty QString instead of dereferencing it.
QString Text(const char8_t* utf8)
{
    return utf8 ? QString::fromUtf8(reinterpret_cast<const char*>(utf8)) : QString();
}

// Every occurrence of the placeholder is replaced, and folders without it come back unchanged. For
// example, "skin/{scheme}" with "yellow" gives "skin/yellow", while "skin/logo" stays as it is.
QString FolderFor(const SkinEntry& e, const QString& scheme)
{
    QString f = Text(e.folder);
    f.replace(QStringLiteral("{scheme}"), scheme);
    return f;
}

// Exact whole-string comparison, so only rows whose folder is one of these two constants count as
// resources. They are drawn by RenderResources and left out of RenderSkins.
bool IsResource(const SkinEntry& e)
{
    const QString f = Text(e.folder);
    return f == QStringLiteral("icons") || f == QStringLiteral("bitmaps");
}

}  // namespace skingen
