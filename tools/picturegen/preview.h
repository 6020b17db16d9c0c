#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Contact sheets for judging the pictures by eye; never part of the program.
namespace Preview {

// The 24 day pictures side by side, with the icons enlarged beside them.
QImage daySheet(const QList<QImage> &days, const QList<QImage> &icons);

// The background as the window shows it: doors with their numbers and
// frames, a few falling flakes, and the unseen margin shaded.
QImage windowSheet(const QImage &background, const QList<QImage> &doors);

// One picture scaled up without smoothing, to check pixel work.
QImage enlarged(const QImage &image, int factor, QColor ground);

bool save(const QImage &image, const QString &path);

} // namespace Preview
