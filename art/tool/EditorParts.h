#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "HotkeyCategory.h"

#include <cstdint>

class QPainter;

// The pieces every editor background is built from: the stone frame with
// its parchment, panels, banners, red names and the rows beside the boxes.
namespace EditorParts {

const QColor kLabelInk(24, 14, 6);
const QColor kNameRed(168, 22, 14);
const QColor kNoteInk(150, 96, 0);
const QColor kPanelFill(110, 70, 30, 38);
const QColor kPanelRim(120, 80, 34, 210);

QString text(const char *utf8);
QRectF boxRect(const HotkeyEntry &entry);

// Stone frame, header and footer strips and the parchment sheet in between,
// for a screen of the given size: 3 pixels wider and 5 taller, as every
// editor's background is.
QImage frame(std::uint32_t seed, EditorSize size = kEditorSize);

// The parchment of a screen of that size, where the panels go.
QRectF parchment(EditorSize size);

void panel(QPainter &p, const QRectF &r);

// A gold heading on a dark banner across the top of a panel.
void banner(QPainter &p, const QRectF &panelRect, const QString &title);

// Icon and label of one row; the label ends before the row's box, or
// crowded names it.
void row(QPainter &p, QStringList &crowded, const HotkeyEntry &entry, qreal iconX, qreal labelX,
         qreal iconSize = 22, int fontSize = 14);

// The same row with the label only; the caller paints what stands left of it.
void label(QPainter &p, QStringList &crowded, const HotkeyEntry &entry, qreal labelX, int fontSize);

// A small note right before the box, such as what the box sets; crowded
// names the row when the label runs into it.
void note(QPainter &p, QStringList &crowded, const HotkeyEntry &entry, const QString &note,
          qreal labelX, int labelSize, const QFont &font, qreal gap);

// A red heading across the top of a panel from textLeft, over a thin rule;
// the caller puts an icon or a portrait left of it.
void redHeading(QPainter &p, const QRectF &panelRect, const QString &heading, qreal textLeft);

void redName(QPainter &p, const QRectF &r, const QString &name, int size = 14);

} // namespace EditorParts
