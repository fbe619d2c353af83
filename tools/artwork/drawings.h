#pragma once

#include <QImage>

class QPainter;

// Every picture of the program, drawn with QPainter. A picture is drawn at `scale` image pixels per
// picture pixel (1, or 2 for screens scaled by more than 1) onto an image of its size times `scale` that
// is already filled with its background.
namespace drawings {

void tick(QPainter &p, int scale);
void cross(QPainter &p, int scale);
void fighterLit(QPainter &p, int scale);
void fighter(QPainter &p, int scale);
void fighterRolled(QPainter &p, int scale);
void saucer(QPainter &p, int scale);
void globe(QPainter &p, int scale);
void missile(QPainter &p, int scale);
void beam(QPainter &p, int scale);

/// The program icon, `size` pixels square, on a transparent background. From 48 pixels up it is the
/// scalable icon's drawing; 32 drops the fine detail for a thicker outline; 16 is pixel art.
QImage icon(int size);

} // namespace drawings
