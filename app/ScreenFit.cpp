// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenFit.h"

#include "ui/WindowPlaces.h"

#include <QScreen>

#include <algorithm>
#include <vector>

namespace ScreenFit {

// Takes the smallest of 1 and the two ratios of available to needed size. Available 1280x680
// against needed 1300x800 gives min(1, 0.985, 0.85) = 0.85. An empty size on either side gives 1.
double Factor(const QSize& available, const QSize& needed)
{
    if (available.isEmpty() || needed.isEmpty())
        return 1.0;
    return std::min({ 1.0, double(available.width()) / needed.width(),
        double(available.height()) / needed.height() });
}

void MakeApplication(std::optional<QApplication>& application, int& argc, char** argv)
{
    // Copies argc + 1 pointers, the closing null included, before the first QApplication removes
    // Qt's options from argv.
    std::vector<char*> kept(argv, argv + argc + 1);
    application.emplace(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double factor = Factor(screen->availableGeometry().size(),
        WindowPlaces::AreaNeeded(qRound(screen->logicalDotsPerInchX())));
    // A few pixels short are no reason to draw everything anew.
    if (factor > 0.995)
        return;
    bool isNumber = false;
    double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    if (!isNumber || scale <= 0)
        scale = 1.0;
    // The first application object is destroyed before the scale changes and the second one is
    // built.
    application.reset();
    // Any scale already set is multiplied by the factor: QT_SCALE_FACTOR=1.5 with a factor of 0.85
    // becomes "1.2750".
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale * factor, 'f', 4));
    argc = int(kept.size()) - 1;
    std::copy(kept.begin(), kept.end(), argv);
    application.emplace(argc, argv);
}

} // namespace ScreenFit
