/*
 * Scales pixel sizes to the display and loads bitmaps and image strips from the module's
 * resources.
 */
#include "platform/Graphics.h"

#include "platform/Module.h"

int ScaleToDisplay(int nPixels)
{
    const COwnedHandle<HDC, DeleteDC> display(CreateCompatibleDC(nullptr));
    // At 144 DPI, 16 pixels become 16 * 144 / 96 = 24.
    return MulDiv(nPixels, GetDeviceCaps(display.get(), LOGPIXELSY), USER_DEFAULT_SCREEN_DPI);
}

CBitmap LoadBitmapResource(int nId)
{
    return CBitmap(LoadBitmapW(GetThisModule(), MAKEINTRESOURCEW(nId)));
}

CImageList LoadSmallImageStrip(int nId)
{
    constexpr int IMAGE_SIZE = 16;
    constexpr int GROW_BY = 4;

    CImageList images(ImageList_Create(IMAGE_SIZE, IMAGE_SIZE, ILC_COLOR32 | ILC_MASK, 0, GROW_BY));
    // The list copies the pixels, so the temporary bitmap can go right after.
    ImageList_AddMasked(images.get(), LoadBitmapResource(nId).get(), RGB(255, 255, 255));
    return images;
}
