/*
 * Signs users up and logs them in, keeping the slow password hashing apart from the database work.
 * Both scripts first check the form and the database, then return a SlowResponse: its `work`
 * touches only captured values, and its `finish` writes to the database and answers. A shared
 * pointer carries the result from one to the other. Logins also pass through `takeTurn`, which
 * spaces out the attempts on an account until a successful one clears its record in `attempts_`.
 */
#include "accounts/login_service.h"

#include "accounts/sessions.h"
#include "core/numbers.h"
#include "wire/answer.h"
#include "wire/refusal.h"
#include "wire/text.h"

namespace qelvar::server {
namespace {

// Shared by the `work` and `finish` of a sign-up. `passwordHash` stays empty until the work has
// filled it, and `email` is empty if none was given.
struct Applicant {
  std::string name;
  std::optional<std::string> email;
  std::string password;
  std::optional<std::string> passwordHash;
};

// The answer word that turns the applicant away, if any does.
std::optional<std::string> objectionTo(Database& db, const Applicant& applicant) {
  if (!isName(applicant.name, kMaxUserName)) return "NoUsername";
  if (applicant.password.empty()) return "PasswordNoMatch";
  if (db.exists("SELECT 1 FROM users WHERE name_key = ?", {foldCase(applicant.name)})) return "accountexists";
  // A missing email is bound as NULL, which equals nothing in SQL, so any number of accounts can
  // do without one.
  if (db.exists("SELECT 1 FROM users WHERE email = ?", {applicant.email})) return "emailexists";
  return std::nullopt;
}

Response createAccount(Database& db, const Applicant& applicant) {
  // Somebody else may have taken the name while the password was being hashed.
  if (const auto word = objectionTo(db, applicant)) return {.body = *word};
  require(applicant.passwordHash.has_value(), "out of memory");
  db.run("INSERT INTO users (name, name_key, email, password_hash, rating) VALUES (?, ?, ?, ?, ?)",
         {applicant.name, foldCase(applicant.name), applicant.email, applicant.passwordHash, kStartRating});
  return {.body = "accountcreated"};
}

Response loginFailed() { return jsonResponse(json::object{{"status", "loginfailed"}}); }

// The first `kFreeLoginAttempts` attempts have no gap after them. From then on the gap doubles:
// once the first delay, then twice, then four times, up to the longest. Stopping at 16 doublings
// keeps the shift within an int, however many attempts there are.
Millis gapAfter(int attempts) {
  if (attempts < kFreeLoginAttempts) return {};
  const int doublings = std::min(attempts - kFreeLoginAttempts, 16);
  return std::min<Millis>(kFirstLoginDelay * (1 << doublings), kLongestLoginDelay);
}

}  // namespace

LoginService::LoginService(World& world, PasswordCost cost) : world_(world), cost_(cost) { initSecrets(); }

Outcome LoginService::signUp(const Form& form) {
  require(form.text("action") == "create", "unknown action");
  const std::string& email = form.text("email");
  require(isLabel(email, kMaxEmail), "malformed email");
  const auto applicant = std::make_shared<Applicant>();
  applicant->name = form.text("username");
  applicant->password = form.text("password");
  if (!email.empty()) applicant->email = foldCase(email);
  // Checked here as well as in `createAccount`, so that a hopeless sign-up costs no hashing.
  if (const auto word = objectionTo(world_.db, *applicant)) return Response{.body = *word};

  return SlowResponse{
      .work = [applicant,
               cost = cost_] { applicant->passwordHash = hashPassword(applicant->password, cost); },
      .finish = [this, applicant] { return createAccount(world_.db, *applicant); }};
}

Outcome LoginService::logIn(const Form& form) {
  require(form.text("action") == "login", "unknown action");
  const std::string& password = form.text("password");
  UserId user = 0;
  std::string hash;
  Rows account = world_.db.query("SELECT id, password_hash FROM users WHERE name_key = ?",
                                 {foldCase(form.text("username"))});
  if (!account.next(user, hash)) return loginFailed();

  // Starts as false, so the login fails unless the work proves the password right.
  const auto verified = std::make_shared<bool>();
  const auto finish = [this, user, verified] {
    if (!*verified) return loginFailed();
    attempts_.erase(user);
    return jsonResponse({{"status", "loginsuccess"}, {"sid", openSession(world_, user)}, {"uid", user}});
  };
  // The turn is taken now, before the password is checked. The lambda copies the password and the
  // hash, so it doesn't depend on the form.
  return SlowResponse{
      .delay = takeTurn(user), .work = [=] { *verified = verifyPassword(password, hash); }, .finish = finish};
}

// How long this attempt must wait. It counts as wrong until it proves right, so guesses sent side by side
// queue up just as guesses sent in a row do.
Millis LoginService::takeTurn(UserId user) {
  Attempts& attempts = attempts_[user];
  const Millis now = world_.uptime();
  // With the last turn at 10 s and a gap of 4 s, an attempt at 11 s gets its turn at 14 s and
  // waits 3 s. A first attempt finds a zeroed record and goes at once.
  const Millis turn = std::max(now, attempts.lastTurn + gapAfter(attempts.count));
  // Comes before the record is updated, so a refused attempt doesn't push the next turn further
  // away.
  require(turn - now <= kLongestLoginDelay, "too many attempts");
  attempts = {attempts.count + 1, turn};
  return turn - now;
}

// A turn may still lie ahead, and such a record stays. Dropping a record also resets its count, so
// the account starts with free attempts again.
void LoginService::forgetOldAttempts() {
  const Millis horizon = world_.uptime() - kLoginAttemptMemory;
  std::erase_if(attempts_, [&](const auto& entry) { return entry.second.lastTurn < horizon; });
}

}  // namespace qelvar::server
