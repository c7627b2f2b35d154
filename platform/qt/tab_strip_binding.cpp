/*
 * Keeps a tab bar and its model in step both ways: a tab picked on the bar reaches the model
 * through currentChanged, and SyncKind brings the model's captions and current tab to the bar.
 */
#include <QTabBar>

#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

class TabStripBinding : public Binding {
 public:
  TabStripBinding(TabStrip& m, QWidget* parent, BindingHost& host)
      : Binding(m, new TabWidget(parent), host), m_(m), w_(static_cast<TabWidget*>(widget())) {
    QObject::connect(w_->bar(), &QTabBar::currentChanged, w_, [this](int index) {
      // QTabBar reports -1 once it has no tab left, which is no index for the model.
      if (Ignored() || index < 0) return;
      m_.SetTab(index);
      Touched();
    });
  }
  QWidget* inputWidget() const override { return w_->bar(); }

 protected:
  void SyncKind() override {
    applying_ = true;
    QTabBar* bar = w_->bar();
    const auto& tabs = m_.tabs();
    while (bar->count() > static_cast<int>(tabs.size())) bar->removeTab(bar->count() - 1);
    // Tabs are matched by position: from A, B, C to A, X, the C has already gone and B is renamed.
    for (size_t i = 0; i < tabs.size(); ++i) {
      const QString caption = ToQString(tabs[i]);
      if (static_cast<int>(i) >= bar->count()) {
        bar->addTab(caption);
      } else if (bar->tabText(static_cast<int>(i)) != caption) {
        bar->setTabText(static_cast<int>(i), caption);
      }
    }
    // This comes last because adding or removing tabs can itself move the current index.
    if (bar->currentIndex() != m_.tab() && m_.tab() < bar->count()) bar->setCurrentIndex(m_.tab());
    applying_ = false;
  }

 private:
  TabStrip& m_;
  TabWidget* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeTabStripBinding(TabStrip& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<TabStripBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
