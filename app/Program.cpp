// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "app/KXB36u1.h"
#include "app/Messages.h"
#include "pupils/KXB36u2.h"
#include "pupils/ScoreWindow.h"

#include <QFont>

void InstallFontSubstitutes()
{
    // The windows are laid out for these faces' widths; Liberation Sans keeps
    // their metrics, where the default fallback is wider and would clip texts.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

Program::Program(const Seams& seams)
{
    InstallFontSubstitutes();
    Messages::UsePlainButtons();
    KXB36f1 = std::make_unique<TKXB36f1>(seams);
    KXB36f2 = std::make_unique<TKXB36f2>(KXB36f1.get());
    KXB36FMultScores = std::make_unique<TKXB36FMultScores>();
    KXB36FMultScores->show();
    KXB36fAdditScores = std::make_unique<TKXB36fAdditScores>();
    KXB36fAdditScores->show();
    KXB36f1->setCompanions(KXB36f2.get(), KXB36FMultScores.get(), KXB36fAdditScores.get());
}

Program::~Program() = default;

void Program::Run()
{
    KXB36f1->show();
    // A bare X server activates nothing by itself; typing must reach the window.
    KXB36f1->raise();
    KXB36f1->activateWindow();
}
