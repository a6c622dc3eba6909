#include "core/world.h"

namespace qelvar::server {

World::World(const std::filesystem::path& databaseFile, const Clock& clock, std::uint32_t seed)
    : db(databaseFile),
      clock(clock),
      uptimeOrigin(clock.steady() - db.value<Millis>("SELECT milliseconds FROM uptime").value()),
      random(seed) {}

// Only running games have deadlines, so an idle server leaves the disk alone.
void World::saveUptime() {
  db.run("UPDATE uptime SET milliseconds = ? WHERE EXISTS (SELECT 1 FROM games WHERE ended_at IS NULL)",
         {uptime()});
}

}  // namespace qelvar::server
