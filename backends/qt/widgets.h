#pragma once

#include "framework/backend.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace fw::qt {

// One line of plain text that fills its own rectangle with its colour.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);
};

// A push button that Space and Enter press alike; Escape does nothing.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget* parent, WidgetEvents& events);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A lowered box: a one-pixel frame, shadow on top and left, highlight on
// bottom and right, nothing inside.
class BevelWidget : public QFrame {
public:
    explicit BevelWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}
