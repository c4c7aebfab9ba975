#pragma once

// A radius around something creatures follow (a fire, a torch in the
// player's hand) that keeps them off: a follower aims at a point twice the
// radius away and plans again when it comes within the radius. It shapes
// paths only; it does not stop attacks.
class IMovementBarrier {
 public:
  virtual ~IMovementBarrier() = default;
  // Metres.
  virtual float GetRadius() const = 0;
};
