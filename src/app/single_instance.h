#pragma once

#include <QObject>

#include <filesystem>
#include <functional>

namespace glyphwell {

// One running copy of the program per settings file. The first start holds a local socket named
// after the file; a later start finds it, asks that copy to come forward, and ends. The socket is
// in the abstract namespace, so it goes with the process however that ends, and a copy answers
// only starts of its own user.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Start { First, HandedOver, Unchecked };

  explicit SingleInstance(const std::filesystem::path& settingsFile, QObject* parent = nullptr);
  ~SingleInstance() override;

  // First: this copy holds the socket. HandedOver: another copy runs and was asked to come
  // forward, so this one should end. Unchecked: no socket could be had (the other copy is
  // another user's, or the system refuses); this copy runs without the check.
  Start Result() const { return result_; }

  // What a later start asks of this copy.
  void OnComeForward(std::function<void()> comeForward) { comeForward_ = std::move(comeForward); }

 private:
  void Accept();

  Start result_ = Start::Unchecked;
  int listening_ = -1;
  std::function<void()> comeForward_;
};

}  // namespace glyphwell
