#pragma once

#include "support/harness/Harness.h"

#include <gmock/gmock.h>

namespace zintari {

/// A test on a freshly started app, which stands on the privacy screen.
class AppTest : public testing::Test
{
protected:
    /// Taps, and waits until the app takes input again.
    void TapAndSettle(const QString& path);
    void BackAndSettle();
    /// Shows a screen and waits until it takes input.
    void Open(const QString& viewName);
    /// Shows a game's screen as the count-down would, at that level, without stepping.
    void StartGame(const QString& gameId, int level);
    void StepUntilView(const QString& viewName);
    /// What the player reads in each row of a list, a row's texts joined by spaces.
    QStringList Rows(const QString& listPath) const;

    Harness app;
};

} // namespace zintari
