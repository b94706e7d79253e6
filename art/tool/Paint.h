#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;

// Drawing helpers every picture shares: fonts, textures, panels and text.
namespace Paint {

QFont sans(int pixelSize, bool bold = false);
QFont serif(int pixelSize, bool bold = true);

// Adds fine deterministic grain, lighter or darker by up to amount.
void grain(QImage &image, int amount, std::uint32_t seed);

// Darkens the corners of the picture towards its edges.
void vignette(QImage &image, double strength);

// Rough stone: a base colour broken by soft blotches and cracks.
void stone(QPainter &painter, const QRectF &rect, const QColor &base, std::uint32_t seed);

// Aged parchment with darker, burnt-looking edges.
void parchment(QPainter &painter, const QRectF &rect, std::uint32_t seed);

// A rounded translucent panel with a thin bronze rim.
void panel(QPainter &painter, const QRectF &rect, const QColor &fill, const QColor &rim,
           qreal radius = 8);

// Text with a dark outline or glow so it reads on any background.
void outlinedText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                  const QFont &font, const QColor &fill, const QColor &outline, qreal outlineWidth);

// Text with a vertical gold gradient and a dark outline, for titles.
void goldText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
              const QFont &font, const QColor &light, const QColor &dark, qreal outlineWidth);

// The program's own emblem: a bronze shield with crossed axes and "Varnok".
void emblem(QPainter &painter, const QRectF &rect);

QImage canvas(int width, int height, const QColor &fill = Qt::transparent);

} // namespace Paint
