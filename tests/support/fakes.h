// Recording stand-ins for every service. Each is supported, and silent until a test makes it speak.
#pragma once

#include "runtime/services.h"

namespace qelvar::test {

// The base of the fakes whose interface can be started and asked for support. A test sets the
// flags before the app starts the service.
template <typename Interface>
struct FakeService : Interface {
  bool supported = true;
  bool failsToStart = false;
  bool initialised = false;

  void initialise() override {
    // A failed start also withdraws the support, so that code which catches the exception and asks
    // again is told no. `initialised` stays false.
    if (failsToStart) {
      supported = false;
      throw std::runtime_error("the service failed to start");
    }
    initialised = true;
  }
  bool isSupported() const override { return supported; }
};

// Keeps each request until the test answers it. Assets are read at once, unless `assets` holds another text.
struct FakeHttp : Http {
  // A request together with the callback that answers it. Tests get copies, which stay usable
  // while an answer adds further calls to the list.
  struct Call {
    QString script() const { return request.url.fileName(); }
    // Gives an empty text for a missing field as well as for a request without a form, so it
    // cannot tell these from a field that was sent empty.
    QString field(const QString& name) const {
      return request.form.value_or(Form()).value(name).value_or(QString());
    }

    HttpRequest request;
    Completion<HttpAnswer> done;
  };

  void load(const HttpRequest& request, Completion<HttpAnswer> done) override;
  // The calls to that script, oldest first.
  std::vector<Call> callsTo(const QString& script) const;
  // The latest call to that script; the test fails when there is none.
  Call lastCall(const QString& script) const;
  // In the order they were sent, with repeats, and with the file names of assets among them.
  QStringList scripts() const;

  // A call stays here after its answer, so counts and searches include answered ones.
  std::vector<Call> calls;
  std::function<void(const Call&)> forward;  // when set, it is handed each call to a script
  std::map<QString, HttpAnswer> assets;      // by file name
};

// Notes names in the order they were played, with repeats.
struct FakeSound : SoundPlayer {
  void play(const QString& name) override { played << name; }

  QStringList played;
};

// Lives only as long as the fake, so a test can fill `values` before the launch to act as an
// earlier session. A missing key gives an invalid QVariant.
struct FakeStore : KeyValueStore {
  QVariant value(const QString& key) const override { return values.value(key); }
  void setValue(const QString& key, const QVariant& value) override { values[key] = value; }
  void remove(const QString& key) override { values.remove(key); }

  QVariantMap values;
};

// Answers a load before it returns, with an empty optional when nothing is saved.
struct FakeCredentials : CredentialStore {
  void save(const Credentials& credentials) override { stored = credentials; }
  void load(Completion<std::optional<Credentials>> done) override { done(stored); }
  void clear() override { stored.reset(); }

  std::optional<Credentials> stored;
};

// The clipboard keeps only the latest text, while the links add up.
struct FakeSharing : Sharing {
  void copyText(const QString& text) override { clipboard = text; }
  void openLink(const QUrl& link) override { links.push_back(link); }

  QString clipboard;
  std::vector<QUrl> links;
};

// Keeps one duration for each call; the pattern and the repeat are dropped.
struct FakeVibration : FakeService<Vibration> {
  void vibrate(int duration, const std::vector<int>& /*pattern*/, int /*repeat*/) override {
    durations.push_back(duration);
  }

  std::vector<int> durations;
};

// Asking for authorisation is only counted. To play the user's decision, the test sets `status`
// itself.
struct FakeCamera : FakeService<Camera> {
  Authorisation authorisation() const override { return status; }
  void requestAuthorisation() override { ++authorisationRequests; }
  void capture() override { ++captures; }

  Authorisation status = Authorisation::AUTHORISED;
  int authorisationRequests = 0;
  int captures = 0;
};

// Holds the callbacks so that the test decides when and how the request ends, by calling `listed`,
// `failed` or `picked` after the app has asked. A new request replaces the callbacks of the one
// before.
struct FakeContacts : FakeService<Contacts> {
  void requestList(Completion<> onListed, Completion<QString> onFailed) override {
    listed = std::move(onListed);
    failed = std::move(onFailed);
  }
  void showPicker(Completion<std::vector<Contact>> onPicked) override { picked = std::move(onPicked); }

  Completion<> listed;
  Completion<QString> failed;
  Completion<std::vector<Contact>> picked;
};

// Keeps the latest session but every event. With `configures` set to false, the app is told that
// the configuration failed.
struct FakeCloud : FakeService<CloudApp> {
  bool configure() override { return configures; }
  void setSession(const QString& sessionId) override { session = sessionId; }
  void logEvent(const QString& analyticsEvent) override { events << analyticsEvent; }

  bool configures = true;
  QString session;
  QStringList events;
};

struct FakeAuth : FakeService<CloudAuth> {
  std::optional<QString> currentUser() const override { return user; }
  bool signInAnonymously(Completion<bool> done) override {
    // Set before the callback, so that code run by it already finds a current user. The callback
    // runs before this method returns.
    user = "anonymous";
    done(true);
    return true;
  }

  std::optional<QString> user;
};

// Answers from `files` at once, unless `holds` is set: the test then reports through `transfers`.
struct FakeStorage : FakeService<FileStorage> {
  // Recorded for each transfer, held or not. The test uses the reports to play progress, success
  // or failure of one that is held.
  struct Transfer {
    QString path;
    TransferReports reports;
  };

  void download(const QString& path, qint64 maxBytes, TransferReports reports) override;
  void upload(const QString& path, const QByteArray& bytes, TransferReports reports) override;

  std::map<QString, QByteArray> files;
  std::vector<Transfer> transfers;
  // Holds back only the reports: an upload's bytes are in `files` at once even so.
  bool holds = false;
};

struct FakeChat : FakeService<ChatDatabase> {
  void subscribe(const QString& node, Completion<std::vector<ChatMessage>> history,
                 Completion<ChatMessage> added) override;
  void push(const QString& node, const ChatMessage& message) override;

  // What a test puts here before the app subscribes arrives as the history.
  std::map<QString, std::vector<ChatMessage>> nodes;
  // A node may have several subscribers, and each gets every message pushed to it.
  std::multimap<QString, Completion<ChatMessage>> subscribers;
};

// Requests for authorisation, registrations and clearings are only counted; `authorised` changes
// when the test sets it. The options have no value until setUp is called.
struct FakePush : FakeService<Push> {
  void setUp(const PushOptions& given) override { options = given; }
  bool hasAuthorisation() const override { return authorised; }
  void requestAuthorisation() override { ++authorisationRequests; }
  void registerDevice() override { ++registrations; }
  void cancelAllNotifications() override { ++clearings; }

  std::optional<PushOptions> options;
  bool authorised = false;
  int authorisationRequests = 0;
  int registrations = 0;
  int clearings = 0;
};

// Stays unloaded until a test sets `ready`.
struct FakeAdUnit : AdUnit {
  void load(const QString& unitId) override { loads << unitId; }
  bool isLoaded() const override { return ready; }
  void show() override {
    // One load serves one showing: the test must set `ready` again before the next.
    ready = false;
    ++showings;
  }

  QStringList loads;
  bool ready = false;
  int showings = 0;
};

struct FakeAdverts : FakeService<Adverts> {
  void initialisePlatform(const QString& accountId) override { account = accountId; }
  // Without `real`, each call for a kind returns the same unit, which stays a member of this fake,
  // so a test can reach the unit the app holds. Any kind but INTERSTITIAL gets the rewarded video.
  AdUnit* createUnit(AdKind kind) override {
    if (real) return real->createUnit(kind);
    return kind == AdKind::INTERSTITIAL ? &interstitial : &rewardedVideo;
  }
  // Withdraws the support and both units' readiness in one chain of assignments; the records of
  // loads and showings remain.
  void dispose() override { supported = interstitial.ready = rewardedVideo.ready = false; }

  QString account;
  FakeAdUnit interstitial;
  FakeAdUnit rewardedVideo;
  std::unique_ptr<Adverts> real;  // when set, it makes the units
};

}  // namespace qelvar::test
