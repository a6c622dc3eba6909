// Interstitial and rewarded-video adverts.
#pragma once

#include <QString>

#include "runtime/services/service.h"
#include "runtime/signal.h"

namespace qelvar {

enum class AdKind { INTERSTITIAL, REWARDED_VIDEO };

// Showing a unit uses it up until it is loaded again.
class AdUnit {
 public:
  virtual ~AdUnit() = default;

  virtual void load(const QString& unitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

  Signal<> loaded;
  Signal<const QString&> failed;
  // With the amount and its type.
  Signal<int, const QString&> rewarded;
  Signal<> closed;
};

class Adverts : public Service {
 public:
  virtual void initialisePlatform(const QString& accountId) = 0;
  // Owned by the service; none when that kind is not supported.
  virtual AdUnit* createUnit(AdKind kind) = 0;
  // From then on the service is not supported, and no unit is loaded.
  virtual void dispose() = 0;
};

}  // namespace qelvar
