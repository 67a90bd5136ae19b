// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ShownOnly.h"

#include <QAccessible>

using namespace Qt::Literals::StringLiterals;

namespace {

// Factory handed to QAccessible::installFactory: it answers with a shown-only element for a
// MainArea or a CommandBar widget. For a null object, a non-widget or any other key it answers
// nullptr, so Qt builds its usual element.
QAccessibleInterface* shownOnly(const QString& key, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (key == u"MainArea")
        return new ShownChildrenAccessible(widget, QAccessible::Client);
    if (key == u"CommandBar")
        return new ShownChildrenAccessible(widget, QAccessible::ToolBar, widget->windowTitle());
    return nullptr;
}

} // namespace

QList<QWidget*> ShownChildrenAccessible::shownChildren() const
{
    QList<QWidget*> shown;
    // Only direct children count, in the order children() lists them. Child windows and explicitly
    // hidden widgets are left out.
    for (QObject* child : widget()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && !w->isWindow() && !w->isHidden())
            shown.append(w);
    }
    return shown;
}

int ShownChildrenAccessible::childCount() const
{
    // The list is rebuilt on each call, so count, child and index follow a show or hide at once.
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* ShownChildrenAccessible::child(int index) const
{
    const QList<QWidget*> shown = shownChildren();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index))
                                              : nullptr;
}

int ShownChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr || !child->object() || !child->object()->isWidgetType())
        return -1;
    // Gives -1 for a widget that is hidden, a window or not a direct child, as well as for a
    // non-widget.
    return static_cast<int>(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
}

void installShownOnlyAccessibility()
{
    // The static initializer runs once, so calling this again never installs the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(shownOnly);
        return true;
    }();
    Q_UNUSED(installed)
}
