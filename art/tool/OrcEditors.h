#pragma once

#include <QImage>
#include <QStringList>

// The Orc's commands, units and buildings screens, laid out by hand before
// the tables carried their panels. Each adds to crowded every label that
// would run into its own entry box.
namespace OrcEditors {

QImage commandsBackground(QStringList &crowded);
QImage unitsBackground(QStringList &crowded);
QImage buildingsBackground(QStringList &crowded);

} // namespace OrcEditors
