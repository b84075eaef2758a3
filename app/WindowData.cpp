/*
 * Defines the value table and comment buffer that the window's code shares.
 */
#include "app/WindowData.h"

TValueTable V{};
TTransferBuffer TCommentTransferBuffer{};
