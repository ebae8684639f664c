#pragma once

#include "platform/Handle.h"

#include <commctrl.h>

using CBitmap = COwnedHandle<HBITMAP, DeleteObject>;
using CFont = COwnedHandle<HFONT, DeleteObject>;
using CImageList = COwnedHandle<HIMAGELIST, ImageList_Destroy>;

// Turns a size in pixels at 96 DPI into one for the display's scale. Dialog units need no such help.
int ScaleToDisplay(int nPixels);

CBitmap LoadBitmapResource(int nId);

// Makes an image list of a bitmap that holds 16 by 16 pixel images side by side; white is transparent.
CImageList LoadSmallImageStrip(int nId);

// The item state by which a list or a tree with check boxes shows a box as checked or not.
constexpr UINT CheckBoxState(bool bChecked)
{
    return INDEXTOSTATEIMAGEMASK(bChecked ? 2U : 1U);
}
