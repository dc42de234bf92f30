// Every way of pasting into a field, by key, from the field's menu or by the middle button,
// handed to the controller with the field's kept length; the controller puts in the text
// or refuses the paste. A drop would not come here, and a field takes none.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <memory>

#include "ui/Unit1.h"

namespace kvintra::qt {

void TForm1::Paste(QLineEdit* field, const QString& pasted) {
    const auto kept = static_cast<std::size_t>(field->text().size() - field->selectedText().size());
    controller_.Paste(*IdOf(field),
                      {reinterpret_cast<const char16_t*>(pasted.utf16()),
                       static_cast<std::size_t>(pasted.size())},
                      kept);
}

// The field's own menu, with its Paste through Paste.
void TForm1::ShowFieldMenu(QLineEdit* field, const QPoint& at) {
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this, field] { Paste(field, QGuiApplication::clipboard()->text()); });
    }
    menu->exec(at);
}

bool TForm1::PasteEvent(QLineEdit* field, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
            Paste(field, QGuiApplication::clipboard()->text());
            return true;
        case QEvent::ContextMenu:
            ShowFieldMenu(field, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection, where the system has one (X11).
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QClipboard* clipboard = QGuiApplication::clipboard();
            if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
                return false;
            }
            field->setCursorPosition(field->cursorPositionAt(mouse->position().toPoint()));
            Paste(field, clipboard->text(QClipboard::Selection));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace kvintra::qt
