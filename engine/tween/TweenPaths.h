#pragma once

// The shapes of the jump and punch tweens, as functions of progress t in 0..1.
namespace tweenpath {

// Height above the straight line, as a fraction of the jump power: jumps equal hops, each a
// parabola 4u(1 - u) over its share u of the way. 0 at both ends, 1 at the top of each hop.
float JumpHeight(float t, int jumps);

// Number of swings of a punch: vibrato per second of duration, at least 2 (out and back).
int PunchSegments(int vibrato, float duration);

// Offset from the start as a fraction of the punch vector: out to +1, then swings that
// alternate in sign and shrink linearly to 0 at the end. The swings against the punch are
// scaled by elasticity (0: never passes the start, 1: swings as far back as forward).
float PunchWave(float t, int segments, float elasticity);

}  // namespace tweenpath
