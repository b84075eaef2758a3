/*
 * Pairs each scale factor with its picture and size; a 1920-pixel screen gets the 640 by 442 set.
 */
#include "app/ScreenClass.h"

TScreenClass ScreenClassFor(int screenWidth) {
    switch (screenWidth) {
        case 800:
            return {1.254, "BITMAP_2", 800, 552};
        case 1024:
            return {1.6, "BITMAP_3", 1024, 707};
        default:
            return {1.0, "BITMAP_1", 640, 442};
    }
}
