#include "platform/StaticAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStringView>

#include "platform/Static.h"

namespace {
class TStaticAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TStaticAccessible(TStatic* field)
        : QAccessibleWidget(field, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Value:
                return Text();
            // The tooltip repeats the value; a reader need not say it twice.
            case QAccessible::Description:
                return widget()->accessibleDescription();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

  private:
    QString Text() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* StaticAccessible(const QString&, QObject* object) {
    auto* field = dynamic_cast<TStatic*>(object);
    return field ? new TStaticAccessible(field) : nullptr;
}
}  // namespace

void InstallStaticAccessible() {
    static const bool Installed = [] {
        QAccessible::installFactory(StaticAccessible);
        return true;
    }();
    (void)Installed;
}
