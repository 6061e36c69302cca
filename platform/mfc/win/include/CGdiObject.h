// Base of the drawing objects (CFont, CBrush, CPen, CBitmap): owns one GDI
// handle and releases it in DeleteObject() or the destructor.  Attach takes
// over a free-standing handle (for instance the HBITMAP that LoadImage
// returned); Detach hands it back to the caller.  Stock objects are shared
// by the process and never released.  Objects are not copyable.
// User-interface thread only.
#pragma once

#include "WinGdi.h"

struct GdiRecord;

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    /// Releases the handle; true when one was held.
    bool DeleteObject();
    HGDIOBJ GetSafeHandle() const;
    bool IsNull() const { return m_rec == nullptr; }
    /// Becomes a stock object (see GetStockObject); false for an unknown index.
    bool CreateStockObject(int index);

    GdiRecord* record() const { return m_rec; }

protected:
    /// Takes ownership of r after releasing the current handle.
    void TakeRecord(GdiRecord* r);
    /// Gives the handle up without releasing it.
    GdiRecord* ReleaseRecord();

private:
    GdiRecord* m_rec = nullptr;
};
