/*
 * Turns LOGFONT descriptions into QFonts and back. CreateFont and CreatePointFont fill a LOGFONT.
 * CreateFontIndirect then stores it, together with the QFont that MakeQFont builds, in a new
 * HFONT__ record that replaces the object's previous record through TakeRecord. MapFace replaces
 * any requested face with one of a few fixed families: a name on the asked list when it is
 * installed, the monospace family for fixed pitch or known fixed faces, and the sans family
 * otherwise. QFontOf gives a 12-pixel default font for handles that are not live font records.
 */
#include "CFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <QFontDatabase>
#include <QFontMetrics>

#include "CDC.h"
#include "GdiHandles.h"

namespace {
const char* const kSans = "WenQuanYi Micro Hei";
const char* const kMono = "WenQuanYi Micro Hei Mono";
const char* const kLatinMono = "Go Mono";

bool sameFace(const char* a, const char* b)
{
    return strcasecmp(a, b) == 0;
}

void setFace(LOGFONT* lf, const char* face)
{
    // The whole buffer is zeroed, then at most LF_FACESIZE - 1 bytes are copied, so the name stays
    // terminated. A null face leaves it empty.
    std::memset(lf->lfFaceName, 0, sizeof lf->lfFaceName);
    if (face)
        std::strncpy(lf->lfFaceName, face, LF_FACESIZE - 1);
}
}  // namespace

QString CFont::MapFace(const char* faceName, int pitchAndFamily)
{
    static const char* const mono[] = {"FixedSys", "Courier New", "Courier", "Terminal", "新宋体"};
    // Latin faces asked for by name where the characters must be told apart
    // (the captcha): used themselves when installed.
    static const char* const asked[] = {kLatinMono};
    if (faceName)
        for (const char* a : asked)
            if (sameFace(faceName, a) && QFontDatabase::hasFamily(QString::fromLatin1(a)))
                return QString::fromLatin1(a);
    // The low two bits hold the pitch. A fixed-pitch request gives the monospace family whatever
    // face was named.
    if ((pitchAndFamily & 3) == FIXED_PITCH)
        return kMono;
    if (faceName)
        for (const char* m : mono)
            if (sameFace(faceName, m))
                return kMono;
    return kSans;
}

bool CFont::IsFaceInstalled(const char* faceName, int weight)
{
    // A null or empty name counts as not installed.
    if (faceName == nullptr || *faceName == '\0')
        return false;
    const QString asked = gdi::fromGbk(faceName);
    // The database's own spelling of the family: hasFamily and the style
    // queries also answer for a name that fontconfig only substitutes.
    const QStringList families = QFontDatabase::families();
    // The requested name is matched case-insensitively against every installed family.
    const auto found = std::find_if(families.begin(), families.end(),
                                    [&](const QString& f) { return f.compare(asked, Qt::CaseInsensitive) == 0; });
    if (found == families.end())
        return false;
    // A style within a step of the weight is the face's own (a face's
    // "Bold" may be made 600 rather than 700); farther off, Qt would make
    // the weight up from another style.
    const QStringList styles = QFontDatabase::styles(*found);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        // Example: a weight of 700 is satisfied by an upright style of weight 600, but not by one
        // of weight 500.
        return std::abs(QFontDatabase::weight(*found, style) - weight) <= 100 && !QFontDatabase::italic(*found, style);
    });
}

QFont CFont::MakeQFont(const LOGFONT& lf)
{
    QFont f(MapFace(lf.lfFaceName, lf.lfPitchAndFamily));
    // Glyphs are drawn without antialiasing and with full hinting.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    // An lfHeight of 0 gives the 12-pixel default.
    int px = 12;
    if (lf.lfHeight < 0) {
        // A negative height is the character height in pixels and is used directly.
        px = -lf.lfHeight;
    } else if (lf.lfHeight > 0) {
        // Cell height: scale the em so that ascent + descent match it.
        QFont probe(f);
        probe.setPixelSize(100);
        QFontMetricsF fm(probe);
        const double cell = fm.ascent() + fm.descent();
        // Example: if the font at 100 px measures 125 from ascent to descent, an lfHeight of 20
        // gives 20 * 100 / 125 = 16 px.
        px = cell > 0 ? std::max(1, int(std::lround(lf.lfHeight * 100.0 / cell))) : lf.lfHeight;
    }
    f.setPixelSize(std::max(1, px));
    if (lf.lfWeight > 0)
        f.setWeight(QFont::Weight(std::clamp(lf.lfWeight, 100, 900)));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

void CFont::DescribeQFont(const QFont& q, LOGFONT* lf)
{
    *lf = LOGFONT{};
    // A font sized in points is converted at 96 dpi. Example: 9 pt gives 12 px, stored as lfHeight
    // -12.
    const int px = q.pixelSize() > 0 ? q.pixelSize() : int(std::lround(q.pointSizeF() * 96.0 / 72.0));
    lf->lfHeight = -px;
    lf->lfWeight = q.weight();
    lf->lfItalic = q.italic();
    lf->lfUnderline = q.underline();
    lf->lfStrikeOut = q.strikeOut();
    lf->lfCharSet = GB2312_CHARSET;
    // Only whether the family is the monospace one is kept; the face is written as one of two
    // fixed names.
    setFace(lf, q.family() == kMono ? "FixedSys" : "宋体");
}

bool CFont::CreateFontIndirect(const LOGFONT* lf)
{
    if (!lf)
        return false;
    auto* h = new HFONT__;
    h->lf = *lf;
    // The copied name is forced to end within the buffer.
    h->lf.lfFaceName[LF_FACESIZE - 1] = 0;
    h->font = MakeQFont(h->lf);
    // Any record the object held before is released (see CGdiObject::TakeRecord).
    TakeRecord(h);
    return true;
}

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       unsigned char italic, unsigned char underline, unsigned char strikeOut,
                       unsigned char charSet, unsigned char outPrecision, unsigned char clipPrecision,
                       unsigned char quality, unsigned char pitchAndFamily, const char* faceName)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    setFace(&lf, faceName);
    return CreateFontIndirect(&lf);
}

bool CFont::CreatePointFont(int pointSize, const char* faceName, CDC* dc)
{
    LOGFONT lf{};
    lf.lfHeight = pointSize;
    lf.lfCharSet = DEFAULT_CHARSET;
    setFace(&lf, faceName);
    return CreatePointFontIndirect(&lf, dc);
}

bool CFont::CreatePointFontIndirect(const LOGFONT* lf, CDC* dc)
{
    if (!lf)
        return false;
    LOGFONT copy = *lf;
    const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Point sizes are in tenths of a point. Example: 120 at 96 dpi gives 120 * 96 / 720 = 16,
    // stored as -16.
    copy.lfHeight = -int(std::lround(std::abs(lf->lfHeight) * dpi / 720.0));
    return CreateFontIndirect(&copy);
}

bool CFont::GetLogFont(LOGFONT* lf) const
{
    // The cast fails when the record is absent or is not a font record.
    auto* h = dynamic_cast<HFONT__*>(record());
    if (!h || !lf)
        return false;
    *lf = h->lf;
    return true;
}

CFont::operator HFONT() const
{
    return dynamic_cast<HFONT__*>(record());
}

QFont CFont::QFontOf(HFONT handle)
{
    HFONT__* h = gdi::recordOf<HFONT__>(handle);
    // A handle that is not a live font record gives a 12-pixel font on the default face.
    if (!h) {
        LOGFONT lf{};
        lf.lfHeight = -12;
        return MakeQFont(lf);
    }
    return h->font;
}

QFont CFont::qfont() const
{
    return QFontOf(*this);
}

void CFont::SetFromQFont(const QFont& q)
{
    auto* h = new HFONT__;
    DescribeQFont(q, &h->lf);
    h->font = q;
    TakeRecord(h);
}
