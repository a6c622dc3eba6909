// The desktop's adverts: a plain house card over the app.
#pragma once

#include "runtime/services/adverts.h"
#include "runtime/stage.h"

namespace qelvar {

class HouseAdverts : public Adverts {
 public:
  static constexpr int kRewardCoins = 100;

  // The stage may go before the adverts do.
  void attachTo(Stage& stage) { stage_ = &stage; }

  bool isSupported() const override { return !disposed_; }
  void initialisePlatform(const QString& /*accountId*/) override {}
  AdUnit* createUnit(AdKind kind) override;
  void dispose() override { disposed_ = true; }

 private:
  Stage* stage_ = nullptr;
  std::vector<std::unique_ptr<AdUnit>> units_;
  bool disposed_ = false;
};

}  // namespace qelvar
