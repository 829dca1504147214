#pragma once
// Windows Metafile pictures, drawn by our own player onto a QPainter.
#include <QByteArray>
#include <QRectF>
#include <QSize>

class QPainter;

namespace wmf {

// True when the bytes start like a WMF file (placeable or standard header).
bool looksLikeWmf(const QByteArray& bytes);

// Size in pixels at 96 dpi that the picture asks for; empty when unreadable.
QSize naturalSize(const QByteArray& bytes);

// Draws the picture stretched into target. Returns false when the file was
// refused or drawing stopped early at a bad record (what was drawn stays).
bool play(const QByteArray& bytes, QPainter& painter, const QRectF& target);

}  // namespace wmf
