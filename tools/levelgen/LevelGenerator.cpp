/*
 * Builds a level from its number and turns it into the text of a level file. The number seeds a
 * random generator and selects one of two builders, which fill the rows from the top down and
 * finish with a row of pickups. The star scores are then computed from the finished rows. Every
 * random choice comes from the one generator in a fixed order, so adding, removing or reordering a
 * draw changes the levels that come out.
 */
#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/math/Random.h"

namespace levelgen {
namespace {

// Relies on the codes from Square to Bomb being contiguous, with Empty below them and the pickups
// above.
bool IsHitable(int code) {
    return code >= Square && code <= Bomb;
}

// Score of destroying `bricks` bricks in volleys of `perVolley`: the k-th brick of a volley is worth 10 k.
int VolleyScore(int bricks, int perVolley) {
    // For 7 bricks in volleys of 3, full is 2 and rest is 1: 10 * (2 * 3 * 4 / 2 + 1 * 2 / 2) =
    // 130. perVolley must not be zero.
    const int full = bricks / perVolley;
    const int rest = bricks % perVolley;
    return 10 * (full * perVolley * (perVolley + 1) / 2 + rest * (rest + 1) / 2);
}

// Needs the finished rows, since it counts their bricks. Seven bricks give 70, 130 and 180; a
// single brick gives 10 for all three, so the thresholds can coincide.
void SetStars(Level& level) {
    int bricks = 0;
    for (const auto& row : level.rows)
        bricks += static_cast<int>(
            std::count_if(row.begin(), row.end(), [](const Cell& c) { return IsHitable(c.code); }));
    level.star1 = VolleyScore(bricks, 1);
    level.star2 = VolleyScore(bricks, 3);
    level.star3 = VolleyScore(bricks, 5);
}

std::string BallPosition(engine::RandomGenerator& random) {
    static constexpr std::array<const char*, 5> positions{"-0.5", "-0.25", "0", "0.25", "0.5"};
    // The upper bound of an integer Range is exclusive, which keeps the index inside the array.
    return positions[static_cast<std::size_t>(random.Range(0, static_cast<int>(positions.size())))];
}

// The bottom row: an add-ball pickup or nothing in each slot, never a brick.
std::vector<Cell> PickupRow(engine::RandomGenerator& random, int addBallPercent) {
    std::vector<Cell> row(Columns);
    for (Cell& cell : row)
        if (random.Range(0, 100) < addBallPercent) cell = {AddBall, 1};
    return row;
}

Cell Pickup(engine::RandomGenerator& random, int number) {
    // Of the nine equally likely draws, five give balls and one goes to each other pickup. The
    // double-ball draw is made only above level 200.
    const int draw = random.Range(0, 9);
    if (draw < 5) return {AddBall, number > 200 && random.Range(0, 4) == 0 ? 2 : 1};
    if (draw == 5) return {AddDiamond, 0};
    if (draw == 6) return {ClearRow, 0};
    if (draw == 7) return {ClearColumn, 0};
    return {XBreaker, 0};
}

int BrickCode(engine::RandomGenerator& random, int number) {
    if (number >= 10 && random.Range(0, 100) < 5) return Bomb;
    // The triangle chance is zero below level 8, 12 percent at level 100 and capped at 30 from
    // level 240. The four triangle codes must stay consecutive for the offset to work.
    if (random.Range(0, 100) < std::min(30, number / 8)) return Triangle0 + random.Range(0, 4);
    return Square;
}

Level NumberedLevel(int number, engine::RandomGenerator& random) {
    Level level;
    level.startBalls = 5 + number / 8;
    level.ballPosition = BallPosition(random);
    // Adding 200 before dividing by 400 rounds to nearest. Level 1 has a base of 3 rows and level
    // 400 one of 16; the random shift of -1 to 1 is then clamped to that range.
    const int rowCount = std::clamp(3 + (number * 13 + 200) / 400 + random.Range(-1, 2), 3, MaxRows);
    const int ratioPercent = 25 + number / 16;  // brick numbers relative to the balls
    // A ratio of 50 allows numbers up to the ball count: level 1 has 5 balls and a maximum of 2,
    // level 400 has 55 balls and a maximum of 55.
    const int maxCount = std::max(2, level.startBalls * ratioPercent / 50);
    const int minCount = std::max(1, maxCount / 3);
    const int brickPercent = 40 + number / 16;
    constexpr int pickupPercent = 8;

    // Stops one row short to leave room for the pickup row.
    for (int r = 0; r + 1 < rowCount; ++r) {
        std::vector<Cell> row(Columns);
        for (Cell& cell : row) {
            const int draw = random.Range(0, 100);
            if (draw < pickupPercent)
                cell = Pickup(random, number);
            else if (draw < pickupPercent + brickPercent)
                cell = {BrickCode(random, number), random.Range(minCount, maxCount + 1)};
        }
        level.rows.push_back(std::move(row));
    }
    level.rows.push_back(PickupRow(random, 15));
    // Every level has at least one brick to clear.
    const bool anyBrick = std::any_of(level.rows.begin(), level.rows.end(), [](const std::vector<Cell>& row) {
        return std::any_of(row.begin(), row.end(), [](const Cell& c) { return IsHitable(c.code); });
    });
    // Overwrites the middle cell of the top row, whatever pickup it held.
    if (!anyBrick) level.rows.front()[Columns / 2] = {Square, maxCount};
    return level;
}

// A Hundred level: a few bricks of number 1 or 2 above an empty bottom row, their numbers adding
// up to no more than the balls of the one volley it allows.
Level HundredLevel(int number, engine::RandomGenerator& random) {
    const int step = number - LastNumberedLevel;  // 1 to 39
    Level level;
    level.startBalls = 10 + step / 4;
    level.ballPosition = BallPosition(random);
    const int rowCount = 2 + random.Range(0, 3);
    for (int r = 0; r + 1 < rowCount; ++r) level.rows.emplace_back(Columns);

    const int slots = Columns * (rowCount - 1);
    // The cap to the free slots lets the loop below end: at step 39 up to 10 bricks are wanted,
    // but a single brick row has only 7 slots.
    const int bricks = std::min(slots, 3 + step / 6 + random.Range(0, 2));
    int hits = 0;
    for (int placed = 0; placed < bricks;) {
        Cell& cell = level.rows[static_cast<std::size_t>(random.Range(0, rowCount - 1))]
                               [static_cast<std::size_t>(random.Range(0, Columns))];
        // An occupied slot costs another draw without advancing the count.
        if (cell.code != Empty) continue;
        const int left = bricks - placed - 1;  // bricks still to place after this one, at 1 hit each
        // A 2 is possible only if the remaining bricks still fit at 1 each. With 19 balls and nine
        // bricks of 2 placed, the tenth would need 18 + 2 = 20, so it gets 1 and the total is 19.
        const int count = hits + 2 + left <= level.startBalls ? random.Range(1, 3) : 1;
        cell = {random.Range(0, 6) == 0 ? Triangle0 + random.Range(0, 4) : Square, count};
        hits += count;
        ++placed;
    }
    std::vector<Cell> bottom(Columns);
    bottom[static_cast<std::size_t>(random.Range(0, Columns))] = {AddBall, 1};
    level.rows.push_back(std::move(bottom));
    return level;
}

void AppendInt(std::string& text, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // to_chars writes no terminator, so the end pointer sets the length.
    text.append(digits, end);
}

}  // namespace

Level GenerateLevel(int number) {
    // A generator of its own for each number makes a level independent of which others were
    // generated before it.
    engine::RandomGenerator random(Seed + static_cast<std::uint32_t>(number) * 7919u);
    Level level = number > LastNumberedLevel ? HundredLevel(number, random) : NumberedLevel(number, random);
    SetStars(level);
    return level;
}

// Four header lines come first, then one line per row from the top, its cells written as
// "code,number" and separated by spaces, such as "1,2 0,0".
std::string LevelText(const Level& level) {
    std::string text = "SIZE ";
    AppendInt(text, Columns);
    text += '/';
    AppendInt(text, static_cast<int>(level.rows.size()));
    text += "\nSTARS ";
    AppendInt(text, level.star1);
    text += '/';
    AppendInt(text, level.star2);
    text += '/';
    AppendInt(text, level.star3);
    text += "\nSTARTBALLS ";
    AppendInt(text, level.startBalls);
    text += "\nBALLPOSITION " + level.ballPosition + "\n";
    for (const auto& row : level.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += ' ';
            AppendInt(text, row[c].code);
            text += ',';
            AppendInt(text, row[c].number);
        }
        text += '\n';
    }
    return text;
}

}  // namespace levelgen
