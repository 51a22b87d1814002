#pragma once

#include <QIcon>
#include <QMdiArea>

namespace chat {

/// The area of the child windows. A faint emblem keeps it from looking blank before the first of them opens.
class Backdrop : public QMdiArea {
public:
    explicit Backdrop(QIcon emblem);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_emblem;
};

} // namespace chat
