#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/link_service.hpp"

namespace tarvex::platform::qt {

// Links on a D-Bus bus. The program's object serves every item as a read-only string
// property of the interface "de.tarvex.Tarvex.Form1" and announces changes with the
// standard signal org.freedesktop.DBus.Properties.PropertiesChanged (all items with their
// current values); every input is a method of that interface taking the text and answering
// the value now in effect, or the error "de.tarvex.Tarvex.Error.Busy" while the program
// cannot take a value. A followed item is a property of another program's object ("bus
// name|object path" and the property, optionally "interface.property"), read with
// Properties.Get and followed through its PropertiesChanged signal.
// Whether the environment names a session bus that runs (an address other than the
// autolaunch one and the one NoBusAutolaunch sets).
bool SessionBusRuns();

// Without a session bus the desktop's D-Bus library starts one of its own when a part of the
// program asks for it (autolaunch), and that bus keeps running after the program. Called
// before the application object is made: without a session bus the address becomes
// "disabled:", so no part of the program, Qt's own included, can start one.
void NoBusAutolaunch();
inline constexpr const char* kSessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";
inline constexpr const char* kNoBus = "disabled:";

class DBusLinkService : public LinkService {
 public:
  // Connects to the bus at `busAddress`, or to the session bus when it is empty; nullptr
  // when there is no such bus. The program serves under `busName` at `objectPath`.
  static std::unique_ptr<DBusLinkService> Connect(const std::string& busName, const std::string& objectPath,
                                                  const std::string& busAddress = {});
  ~DBusLinkService() override;
  DBusLinkService(const DBusLinkService&) = delete;
  DBusLinkService& operator=(const DBusLinkService&) = delete;

  bool Serve(LinkSource& source) override;
  void ItemsChanged() override;
  std::optional<LinkValue> Follow(const std::string& key, const std::string& topic, const std::string& item,
                                  std::function<void(const LinkValue&)> onChange) override;
  void Unfollow(const std::string& key) override;

  // How long a followed program may take to answer, in milliseconds.
  static constexpr int kAnswerTimeoutMs = 3000;

 private:
  struct Impl;
  explicit DBusLinkService(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tarvex::platform::qt
