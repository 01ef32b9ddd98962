// The platform services the game calls: audio, alerts, web views, links,
// files and the device. Each is an interface; the recording implementations
// (engine/recording.h) serve the tests and the headless driver, the desktop
// ones live in the front end.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

inline constexpr int kChannels = 32;  // the game's channels are 1..32

// A loaded sound effect. A file that could not be read gives a silent handle.
struct Sound {
  std::string path;
  int id = -1;  // backend's own id; -1 for silent
  bool silent() const { return id < 0; }
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual Sound load(const std::string& path) = 0;
  // Plays on channel 1..32; repeats counts extra plays (0 = once). Any other
  // channel is refused with a warning. A busy channel is stopped first.
  virtual void play(const Sound& s, int channel, int repeats = 0, int fadeInMs = 0) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(int channel, float volume) = 0;
  static bool validChannel(int channel) { return channel >= 1 && channel <= kChannels; }
};

// Modal alert. The callback gets 1 or 2 for the pressed button, or nothing
// when the alert was dismissed without one.
using AlertCallback = std::function<void(std::optional<int>)>;
struct AlertRequest {
  std::string title, message;
  std::vector<std::string> buttons;  // two
  AlertCallback callback;
};

class Alerts {
 public:
  virtual ~Alerts() = default;
  virtual void show(AlertRequest req) = 0;
  virtual bool isOpen() const = 0;
};

// The address's scheme, lower-cased ("" when it has none, as a path has not).
std::string urlScheme(const std::string& url);

// What a web view may show: a page of the asset tree's "html/" folder
// ("html/..." without a scheme, "..", backslashes or control characters) or
// an http(s) address. Nothing else ("file:", "javascript:", "data:",
// "intent:", absolute paths, a way out of "html/") ever loads in a view.
enum class PageKind { Refused, Packaged, Remote };
PageKind pageKind(const std::string& address);
// A packaged page's file in the asset tree: the address without its
// "?query" and "#fragment".
std::string packagedFile(const std::string& address);

// A web view laid over everything. The request listener sees each page
// request (the address) and answers whether it should load in the view; only
// what pageKind() allows loads, anything else is refused with a warning.
using PageRequestListener = std::function<bool(const std::string& url)>;

class WebView : public std::enable_shared_from_this<WebView> {
 public:
  virtual ~WebView() = default;
  std::string name;
  float left = 0, top = 0, width = 0, height = 0;
  std::string url;  // what the view currently shows
  bool removed = false;
  PageRequestListener onRequest;
  // Loads a packaged page ("html/...") or an address; asks the listener first.
  // The listener may remove this view, even drop the last handle to it.
  void request(const std::string& address);
  // Every address the view was asked for, in order (loaded or not).
  std::vector<std::string> requests;
  void moveTo(float l, float t) { left = l; top = t; }
};
using Web = std::shared_ptr<WebView>;

class WebViews {
 public:
  virtual ~WebViews() = default;
  virtual Web create(float left, float top, float width, float height) = 0;
  // Removal is safe inside the view's own listener.
  virtual void remove(const Web& view) = 0;
  virtual void toFront(const Web& view) = 0;
  virtual std::vector<Web> all() const = 0;  // bottom to top
};

// Opening an address outside the app.
class Links {
 public:
  virtual ~Links() = default;
  // No real address comes near this; longer ones could not be handed to the
  // system's opener whole.
  static constexpr size_t kMaxAddress = 32 * 1024;
  // Only http, https, market and mailto are opened; false (and a warning)
  // otherwise, for addresses holding control characters and for addresses
  // longer than kMaxAddress. True means handed to the opener: whether it
  // could open it may come later, as a failure.
  bool open(const std::string& url);
  static bool allowedScheme(const std::string& url);

  // An address handed over that the system could not open: no opener, it
  // could not start, it failed, or nothing on the system takes that kind of
  // address. Each is logged in one line, then told here.
  struct Failure {
    std::string address;  // as it was handed to the opener
    std::string why;
  };
  std::function<void(const Failure&)> onFailure;
  // Hears from the openers started so far (the loop calls it); true while
  // one may still fail, so that the loop calls again soon.
  virtual bool poll() { return false; }

 protected:
  // Gets only addresses that passed the check.
  virtual void openExternally(const std::string& url) = 0;
  void failed(const std::string& address, const std::string& why);
};

// The web page a browser opens for a store address: the store's page for an
// app ("market://details?id=ID", its further parameters kept) as
// "https://play.google.com/store/apps/details?id=ID"; any other address as it
// stands. Phones open store addresses themselves.
std::string storeWebPage(const std::string& url);

// Hands the address to the desktop's opener (xdg-open) as one argument of a
// spawned process (no shell ever sees it), store addresses as the store's web
// page. The opener failing to start, exiting with a failure (as xdg-open does
// when nothing takes the address) or being killed while it may still answer
// is a failure; one still running after that is a browser at work.
class SystemLinks : public Links {
 public:
  ~SystemLinks() override;
  std::string opener = "xdg-open";
  // How long an opener's failure still counts as the link's.
  int answerMs = 10000;
  bool poll() override;

 protected:
  void openExternally(const std::string& url) override;

 private:
  struct Child {
    int pid;
    std::string address;
    long long startedMs;
  };
  std::vector<Child> children_;
};

// Whole files in the app's documents folder.
class Files {
 public:
  // No save record comes near this; a larger file is not read.
  static constexpr size_t kMaxBytes = 1024 * 1024;
  virtual ~Files() = default;
  // Nothing when the file is missing, larger than kMaxBytes, not a regular
  // file or cannot be read.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the file in one step; on failure logs one line and keeps the old file.
  virtual bool write(const std::string& name, const std::string& content) = 0;
  // Whether anything stands under the name: a file, readable or not, a
  // folder, a link, a pipe.
  virtual bool exists(const std::string& name) = 0;
  // Renames whatever stands under `name` to `to`, replacing an older `to`;
  // false, with one line on stderr, when it cannot.
  virtual bool moveAside(const std::string& name, const std::string& to) = 0;
  // Keeps what stands under `name` also under `to`, which must be free,
  // leaving `name` as it is (a second link to it, or a copy of its bytes);
  // false for a folder or when no copy can be made, saying nothing: the
  // caller has other ways.
  virtual bool keepCopy(const std::string& name, const std::string& to) = 0;
  // Removes a file, a link or a pipe, or an empty folder; false, with one
  // line on stderr, when it cannot.
  virtual bool remove(const std::string& name) = 0;
  // Removes what writes of these files cut short (a crash, a kill) left
  // behind; the temporaries of any other name are not ours.
  virtual void clearTemporaries(const std::vector<std::string>& names) { (void)names; }

  // What the game holds in memory in place of a file for the rest of the run:
  // a record it could not write, or one that must not replace the file that
  // stands (`keepFile`). The save store reads these before the files.
  struct Held {
    std::string content;
    bool keepFile = false;
  };
  std::map<std::string, Held> held;
};

// Files on disk in one folder, written atomically (a temporary file made
// exclusively under a fresh name, fsync, rename, fsync of the folder), unless
// the file already holds those very bytes (a regular file of the player's
// alone): then it is left as it is. Names are plain file names: no folders,
// no "..".
class DiskFiles : public Files {
 public:
  explicit DiskFiles(std::string dir);
  // $XDG_DATA_HOME/app (else ~/.local/share/app: an empty or relative
  // XDG_DATA_HOME counts as unset), made if missing; empty if neither gives
  // an absolute folder or the folder cannot be made.
  static std::string defaultDir(const std::string& app);
  static bool validName(const std::string& name);
  // Whether a folder entry is a temporary of an unfinished write
  // ("NAME.tmp.XXXXXX", or the older "NAME.tmp"), of any name or of `name`.
  static bool temporaryName(const std::string& entry);
  static bool temporaryOf(const std::string& entry, const std::string& name);
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& content) override;
  bool exists(const std::string& name) override;
  bool moveAside(const std::string& name, const std::string& to) override;
  bool keepCopy(const std::string& name, const std::string& to) override;
  bool remove(const std::string& name) override;
  void clearTemporaries(const std::vector<std::string>& names) override;
  const std::string& dir() const { return dir_; }
  // Test hook: stop a write just before its rename, as a crash would.
  bool crashBeforeRename = false;

 private:
  std::string dir_;
};

// How wide the front end draws one line of text, in content units at a font
// size; the game lays pictures beside words by it. This one estimates (a
// Japanese character as wide as the size, other characters half, a blank a
// quarter); a front end with fonts measures.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float width(const std::string& line, float fontSize);
};

class Device {
 public:
  virtual ~Device() = default;
  std::string platformName = "Linux";
  std::string assetRoot = ".";  // folder holding img/, sound/ and html/
  bool statusBarHidden = false;
  bool keepScreenOn = false;
  bool exitRequested = false;
  virtual void hideStatusBar() { statusBarHidden = true; }
  virtual void setIdleTimer(bool on) { keepScreenOn = !on; }
  virtual void exitApp() { exitRequested = true; }
  std::string assetPath(const std::string& relative) const;
};

}  // namespace eng
