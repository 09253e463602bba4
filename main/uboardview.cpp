/*
 * Passes painting and mouse presses, moves and releases on to a client, with positions rounded to
 * whole widget pixels. Without a client it only fills itself with the window colour and ignores
 * the mouse.
 */
#include "uboardview.h"

#include <QMouseEvent>
#include <QPainter>

TBoardView::TBoardView(QWidget *parent) : QWidget(parent)
{
    // Declared opaque because paintEvent fills the whole rect before the client draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardView::SetClient(TBoardViewClient *newClient) { client = newClient; }

void TBoardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (client)
        client->BoardPaint(painter);
}

void TBoardView::mousePressEvent(QMouseEvent *event)
{
    if (client)
        client->BoardMouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TBoardView::mouseMoveEvent(QMouseEvent *event)
{
    if (client)
        client->BoardMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TBoardView::mouseReleaseEvent(QMouseEvent *event)
{
    if (client)
        client->BoardMouseUp(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}
