/*
 * GDI objects are heap records whose own addresses serve as handles. Each record enters a global
 * set of live addresses when it is built and leaves it when destroyed, so find gives null for
 * stale or unknown handles. Stock objects are made on first request, one per index, kept for the
 * life of the process and flagged stock, so neither form of DeleteObject frees them. A CGdiObject
 * holds at most one record and frees the previous one when it takes another.
 */
#include "CGdiObject.h"

#include <map>
#include <memory>
#include <unordered_set>

#include "CFont.h"
#include "GdiHandles.h"

namespace {
std::unordered_set<const void*>& liveHandles()
{
    static std::unordered_set<const void*> live;
    return live;
}

GdiRecord* makeStock(int index)
{
    switch (index) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH: {
        auto* b = new HBRUSH__;
        static const COLORREF colors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                          RGB(64, 64, 64), RGB(0, 0, 0)};
        // The index selects the color directly, in the order of the brush constants WHITE_BRUSH
        // through BLACK_BRUSH.
        b->color = colors[index];
        return b;
    }
    case NULL_BRUSH: {
        auto* b = new HBRUSH__;
        b->kind = HBRUSH__::Hollow;
        return b;
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN: {
        auto* p = new HPEN__;
        p->color = index == WHITE_PEN ? RGB(255, 255, 255) : 0;
        p->style = index == NULL_PEN ? PS_NULL : PS_SOLID;
        return p;
    }
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT: {
        auto* f = new HFONT__;
        f->lf.lfHeight = -12;
        f->lf.lfWeight = FW_NORMAL;
        f->lf.lfCharSet = GB2312_CHARSET;
        static const char face[] = "宋体";
        // sizeof includes the terminator, so the terminator is copied too.
        std::copy(face, face + sizeof face, f->lf.lfFaceName);
        f->font = CFont::MakeQFont(f->lf);
        return f;
    }
    default:
        return nullptr;
    }
}

GdiRecord* stockRecord(int index)
{
    static std::map<int, std::unique_ptr<GdiRecord>> stock;
    auto it = stock.find(index);
    if (it != stock.end())
        return it->second.get();
    GdiRecord* r = makeStock(index);
    if (!r)
        return nullptr;
    r->stock = true;
    // The map owns stock records. They are never freed through a handle.
    stock[index].reset(r);
    return r;
}
}  // namespace

GdiRecord::GdiRecord()
{
    liveHandles().insert(this);
}

GdiRecord::~GdiRecord()
{
    liveHandles().erase(this);
}

GdiRecord* GdiRecord::find(const void* handle)
{
    if (!handle || !liveHandles().count(handle))
        return nullptr;
    // Every handle value is the address of its most derived record, whose
    // GdiRecord base sits at offset 0 (single, polymorphic inheritance).
    return static_cast<GdiRecord*>(const_cast<void*>(handle));
}

HGDIOBJ GetStockObject(int index)
{
    GdiRecord* r = stockRecord(index);
    return r ? r->handle() : nullptr;
}

bool DeleteObject(HGDIOBJ object)
{
    GdiRecord* r = GdiRecord::find(object);
    // Stock or unknown handles are refused and nothing is freed.
    if (!r || r->stock)
        return false;
    delete r;
    return true;
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

bool CGdiObject::DeleteObject()
{
    if (!m_rec)
        return false;
    // A stock record is only let go, never deleted.
    if (!m_rec->stock)
        delete m_rec;
    m_rec = nullptr;
    return true;
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return m_rec ? m_rec->handle() : nullptr;
}

bool CGdiObject::CreateStockObject(int index)
{
    GdiRecord* r = stockRecord(index);
    if (!r)
        return false;
    TakeRecord(r);
    return true;
}

void CGdiObject::TakeRecord(GdiRecord* r)
{
    // Taking the record already held is a no-op. Without this check, DeleteObject would free the
    // very record being taken.
    if (r == m_rec)
        return;
    DeleteObject();
    m_rec = r;
}

GdiRecord* CGdiObject::ReleaseRecord()
{
    GdiRecord* r = m_rec;
    m_rec = nullptr;
    return r;
}

HBITMAP__::~HBITMAP__()
{
    // A bitmap still selected into a device context is detached from it before it goes away.
    if (selectedInto)
        gdi::releaseSelectedBitmap(selectedInto, this);
}
