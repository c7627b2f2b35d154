#pragma once

// The binding of each kind of control, one file per kind; MakeBinding picks by the model's
// kind.

#include <memory>

#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/grid.hpp"
#include "platform/forms/image.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"
#include "platform/qt/bindings.hpp"

namespace tarvex::platform::qt {

std::unique_ptr<Binding> MakeLabelBinding(Label& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakePanelBinding(Panel& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeTextBoxBinding(TextBox& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeComboBoxBinding(ComboBox& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeCheckBoxBinding(CheckBox& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeOptionButtonBinding(OptionButton& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeScrollBarBinding(ScrollBar& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeFrameBinding(Frame& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeCommandButtonBinding(CommandButton& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeToolbarButtonBinding(ToolbarButton& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeShapeBinding(Shape& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeLineBinding(Line& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakePictureBoxBinding(PictureBox& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeImageBinding(Image& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeTabStripBinding(TabStrip& model, QWidget* parent, BindingHost& host);
std::unique_ptr<Binding> MakeGridBinding(Grid& model, QWidget* parent, BindingHost& host);

}  // namespace tarvex::platform::qt
