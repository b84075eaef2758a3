#pragma once
// The Qt application the helper's PDF writer needs: on the offscreen
// platform, as the helper never has a display, and with only Qt's serious
// complaints passed on to standard error.

#include <QGuiApplication>
#include <memory>

std::unique_ptr<QGuiApplication> StartOffscreenApplication();
