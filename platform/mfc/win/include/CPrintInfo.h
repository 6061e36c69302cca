// CPrintInfo - what a print job tells the view's printing steps: the page
// being printed (m_nCurPage, from 1), the page range (SetMinPage /
// SetMaxPage: the view sets the last page in OnBeginPrinting, and the page
// loop prints pages min ... max), whether the pages go to the print preview
// (m_bPreview), the printable rectangle of the page in device pixels
// (m_rectDraw) and, when m_strPdfFile is set, the PDF file the job writes
// instead of asking for a printer (at m_nPdfDpi dots per inch).
// Qt-free; user-interface thread.
#pragma once

#include "CRect.h"
#include "CString.h"

class CPrintInfo {
public:
    CPrintInfo() = default;

    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nMinPage; }
    UINT GetToPage() const { return m_nMaxPage; }

    UINT m_nCurPage = 1;
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;           // print without the print dialog
    BOOL m_bContinuePrinting = TRUE;  // a step may end the job early
    CRect m_rectDraw;
    CString m_strPdfFile;
    int m_nPdfDpi = 600;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 1;
};
