// The board surface of the main window: paints and mouse events go to its client.
#pragma once

#include <QWidget>

class QPainter;

// Implemented by whatever draws the board and handles its mouse; x and y are pixel coordinates
// within the board view.
class TBoardViewClient {
public:
    virtual ~TBoardViewClient() = default;
    virtual void BoardPaint(QPainter &painter) = 0;
    virtual void BoardMouseDown(Qt::MouseButton button, int x, int y) = 0;
    virtual void BoardMouseMove(int x, int y) = 0;
    virtual void BoardMouseUp(Qt::MouseButton button, int x, int y) = 0;
};

class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QWidget *parent = nullptr);
    // May be called at any time; a null client makes every forwarded event do nothing.
    void SetClient(TBoardViewClient *client);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Not owned by the view, so the client must outlive it or be replaced first.
    TBoardViewClient *client = nullptr;
};
