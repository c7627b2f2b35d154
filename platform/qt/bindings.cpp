#include "platform/qt/bindings.hpp"

#include <QWidget>
#include <string_view>

#include "platform/qt/binding_helpers.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/pictures.hpp"

namespace tarvex::platform::qt {

namespace {

class GenericBinding : public Binding {
 public:
  using Binding::Binding;
};

}  // namespace

Binding::Binding(Control& model, QWidget* widget, BindingHost& host) : model_(model), widget_(widget), host_(host) {
  widget_->setObjectName(ToQString(model.name()));
  widget_->setMouseTracking(true);
}

Binding::~Binding() = default;

void Binding::Sync() {
  if (detached_) return;
  QWidget* container = host_.ContainerWidget(model_.parent);
  if (container && widget_->parentWidget() != container) widget_->setParent(container);
  SyncGeometry();
  const QFont font = WantedFont();
  if (widget_->font() != font) widget_->setFont(font);
  SyncColours();
  SyncKind();
  bool shown = model_.visible;
  if (const auto* strip = dynamic_cast<const TabStrip*>(model_.parent)) shown = shown && strip->OnCurrentPage(model_);
  if (widget_->isHidden() == shown) widget_->setVisible(shown);
  if (widget_->isEnabled() != model_.enabled) widget_->setEnabled(model_.enabled);
  // A tag "DBTTip:" followed by a text is the control's tooltip.
  static constexpr std::string_view kTipp = "DBTTip:";
  const QString tip =
      model_.tag.starts_with(kTipp) ? QString::fromStdString(model_.tag.substr(kTipp.size())) : QString();
  if (widget_->toolTip() != tip) widget_->setToolTip(tip);
}

QFont Binding::WantedFont() const { return ToQFont(model_.font); }

bool Binding::HandleKey(QKeyEvent&) { return false; }

void Binding::SyncGeometry() {
  const QRect r = PixelRect(model_);
  if (widget_->geometry() != r) widget_->setGeometry(r);
}

void Binding::SyncColours() {
  widget_->setAutoFillBackground(true);
  SetColours(widget_, {{QPalette::Window, ToQColor(model_.backColour)},
                       {QPalette::WindowText, ToQColor(model_.foreColour)},
                       {QPalette::ButtonText, ToQColor(model_.foreColour)}});
}

std::unique_ptr<Binding> MakeBinding(Control& control, QWidget* parent, BindingHost& host, QWidget* custom) {
  if (custom) return std::make_unique<GenericBinding>(control, custom, host);
  if (auto* c = dynamic_cast<Label*>(&control)) return MakeLabelBinding(*c, parent, host);
  if (auto* c = dynamic_cast<Panel*>(&control)) return MakePanelBinding(*c, parent, host);
  if (auto* c = dynamic_cast<TextBox*>(&control)) return MakeTextBoxBinding(*c, parent, host);
  if (auto* c = dynamic_cast<ComboBox*>(&control)) return MakeComboBoxBinding(*c, parent, host);
  if (auto* c = dynamic_cast<CheckBox*>(&control)) return MakeCheckBoxBinding(*c, parent, host);
  if (auto* c = dynamic_cast<OptionButton*>(&control)) return MakeOptionButtonBinding(*c, parent, host);
  if (auto* c = dynamic_cast<ScrollBar*>(&control)) return MakeScrollBarBinding(*c, parent, host);
  if (auto* c = dynamic_cast<Frame*>(&control)) return MakeFrameBinding(*c, parent, host);
  if (auto* c = dynamic_cast<CommandButton*>(&control)) return MakeCommandButtonBinding(*c, parent, host);
  if (auto* c = dynamic_cast<ToolbarButton*>(&control)) return MakeToolbarButtonBinding(*c, parent, host);
  if (auto* c = dynamic_cast<Shape*>(&control)) return MakeShapeBinding(*c, parent, host);
  if (auto* c = dynamic_cast<Line*>(&control)) return MakeLineBinding(*c, parent, host);
  if (auto* c = dynamic_cast<PictureBox*>(&control)) return MakePictureBoxBinding(*c, parent, host);
  if (auto* c = dynamic_cast<Image*>(&control)) return MakeImageBinding(*c, parent, host);
  if (auto* c = dynamic_cast<TabStrip*>(&control)) return MakeTabStripBinding(*c, parent, host);
  if (auto* c = dynamic_cast<Grid*>(&control)) return MakeGridBinding(*c, parent, host);
  return std::make_unique<GenericBinding>(control, new QWidget(parent), host);
}

QPixmap LoadPicture(const std::string& name) { return PicturePixmap(name, 64); }

}  // namespace tarvex::platform::qt
