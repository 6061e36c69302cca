// CImageList - a row of equally sized pictures (the tree's item images).
// Add splits a bitmap strip into images of the list's width; a mask colour
// (or ILC_MASK with a mask bitmap) makes those pixels transparent.
// User-interface thread only.
#pragma once

#include <vector>

#include <QIcon>
#include <QImage>

#include "CBitmap.h"
#include "CPoint.h"
#include "CommCtrl.h"

class CDC;

class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    /// Adds every cx-wide image of the bitmap; returns the first new index, -1 on failure.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    BOOL Remove(int nImage);
    int GetImageCount() const { return int(m_images.size()); }
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    BOOL GetImageSize(int* cx, int* cy) const;
    bool IsCreated() const { return m_created; }

    const QImage& image(int index) const;
    QIcon icon(int index) const;

private:
    int AddImage(const QImage& strip);
    bool m_created = false;
    int m_cx = 0;
    int m_cy = 0;
    UINT m_flags = 0;
    std::vector<QImage> m_images;
};
