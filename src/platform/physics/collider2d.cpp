#include "platform/physics/collider2d.h"

#include <box2d/b2_distance.h>

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace physics {

namespace {

// Shapes are rebuilt when the collider's place on its body drifts by more than this, which
// ignores the float noise of writing a body's pose back into its transform.
constexpr float MatrixTolerance = 1e-4f;

bool Near(const engine::Affine2& x, const engine::Affine2& y) {
    return std::fabs(x.a - y.a) < MatrixTolerance && std::fabs(x.b - y.b) < MatrixTolerance &&
           std::fabs(x.c - y.c) < MatrixTolerance && std::fabs(x.d - y.d) < MatrixTolerance &&
           std::fabs(x.tx - y.tx) < MatrixTolerance && std::fabs(x.ty - y.ty) < MatrixTolerance;
}

// Shapes placed by the object's current transform rather than the body's last pose.
b2Transform CurrentTransform(const engine::Object& owner) {
    Pose pose = PoseOf(owner.GetTransform());
    return b2Transform(ToB2(pose.position), b2Rot(pose.angle));
}

// Box2D works out a dynamic body's inertia about its centre of mass as the inertia about its
// origin less mass * distance²; far from the origin that difference drowns in float rounding
// and Box2D aborts on an inertia of zero or less. Walks the fixtures as each CreateFixture
// would, and says whether every step keeps a clear margin.
bool InertiaStaysSound(const b2Body& body, const ShapeList& shapes, float density) {
    if (body.GetType() != b2_dynamicBody || body.IsFixedRotation() || density <= 0) return true;
    float mass = 0, inertia = 0;
    b2Vec2 moment(0, 0);
    auto add = [&](const b2MassData& md) {
        mass += md.mass;
        moment += md.mass * md.center;
        inertia += md.I;
    };
    auto sound = [&] {
        if (!(inertia > 0) || !(mass > 0)) return true;  // Box2D leaves a body without inertia alone
        b2Vec2 center = (1.0f / mass) * moment;
        float aboutCenter = inertia - mass * b2Dot(center, center);
        return std::isfinite(aboutCenter) && aboutCenter > 1e-4f * inertia;
    };
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() <= 0) continue;
        b2MassData md;
        f->GetMassData(&md);
        add(md);
    }
    for (auto& shape : shapes) {
        b2MassData md;
        shape->ComputeMass(&md, density);
        add(md);
        if (!sound()) return false;
    }
    return true;
}

}  // namespace

Collider2D::~Collider2D() = default;

// The body a collider belongs to: the nearest Rigidbody2D up the tree that is not going away.
Rigidbody2D* Collider2D::FindRigidbody(const engine::Object& o) {
    for (const engine::Object* p = &o; p; p = p->Parent())
        for (Rigidbody2D* rb : p->GetComponents<Rigidbody2D>())
            if (!rb->DestroyRequested() && !rb->_destroying) return rb;
    return nullptr;
}

std::string Collider2D::Describe() const {
    std::string type = TypeName();
    return (type.empty() ? std::string("collider") : type) + " on " + GetObject().Name();
}

void Collider2D::OnEnable() {
    _wanted = true;
    Attach();
}

void Collider2D::OnDisable() {
    _wanted = false;
    Detach(true);
}

void Collider2D::OnDestroy() {
    _wanted = false;
    Detach(true);
}

engine::Object& Collider2D::Owner() const {
    Rigidbody2D* rb = _rigidbody.Get();
    return rb && !_ownsBody ? rb->GetObject() : GetObject();
}

engine::Affine2 Collider2D::ShapeMatrix(const engine::Object& owner) const {
    return FrameOf(PoseOf(owner.GetTransform())).Inverse() * GetTransform().WorldMatrix();
}

void Collider2D::Attach() {
    if (!_fixtures.empty() || _body) return;
    PhysicsWorld* world = PhysicsWorld::Of(GetScene());
    if (!world || world->B2World().IsLocked() || !IsActiveAndEnabled()) return;

    Rigidbody2D* rb = FindRigidbody(GetObject());
    b2Body* body = rb ? rb->EnsureBody() : nullptr;
    const engine::Object& owner = body ? rb->GetObject() : GetObject();
    engine::Affine2 matrix = ShapeMatrix(owner);
    ShapeList shapes;
    BuildShapes(matrix, shapes);
    if (shapes.empty()) {
        if (!_loggedEmpty && !IsEmpty()) engine::Log::Error("PHYSICS: " + Describe() + " has no usable shape");
        _loggedEmpty = true;
        return;
    }
    _loggedEmpty = false;

    if (!body) {
        Pose pose = PoseOf(GetTransform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
        body = world->B2World().CreateBody(&def);
        _ownsBody = true;
        rb = nullptr;
    }
    if (!InertiaStaysSound(*body, shapes, std::max(0.0f, _density))) {
        if (!_loggedFar)
            engine::Log::Error("PHYSICS: " + Describe() +
                               " sits too far from its body's origin to turn; it is left out");
        _loggedFar = true;
        return;
    }
    _loggedFar = false;
    _world = world;
    _body = body;
    _rigidbody = rb;
    _shapeMatrix = matrix;
    _layer = GetObject().Layer();

    b2FixtureDef def;
    def.density = std::max(0.0f, _density);
    def.friction = std::max(0.0f, _friction);
    def.restitution = std::max(0.0f, _bounciness);
    def.isSensor = _isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (auto& shape : shapes) {
        def.shape = shape.get();
        _fixtures.push_back(body->CreateFixture(&def));
    }
    world->Register(this);
    if (rb) rb->ApplyMass();
}

void Collider2D::Detach(bool endContacts) {
    if (!_body) return;
    PhysicsWorld* world = _world;
    if (endContacts) world->Tracker().EndPairsOf(this);
    if (!_body) return;  // a report detached us already
    b2Body* body = _body;
    std::vector<b2Fixture*> fixtures = std::move(_fixtures);
    _fixtures.clear();
    _body = nullptr;
    if (_ownsBody) {
        world->B2World().DestroyBody(body);
    } else {
        for (b2Fixture* f : fixtures) body->DestroyFixture(f);
        if (Rigidbody2D* rb = _rigidbody.Get(); rb && rb->_body == body) rb->ApplyMass();
    }
    _ownsBody = false;
    _rigidbody.Reset();
    world->Unregister(this);
    _world = nullptr;
}

void Collider2D::Forget() {
    _fixtures.clear();
    _body = nullptr;
    _ownsBody = false;
    _world = nullptr;
    _rigidbody.Reset();
}

void Collider2D::Rebuild() {
    if (!_wanted) return;  // not awake yet, or switched off: the next OnEnable builds
    Detach(false);
    Attach();
}

void Collider2D::Sync() {
    if (!_body) return;
    if (GetObject().Layer() != _layer) {
        _layer = GetObject().Layer();
        for (b2Fixture* f : _fixtures) f->Refilter();  // the world's contact filter reads the layer
    }
    if (_ownsBody) {
        Pose pose = PoseOf(GetTransform());
        if (!(FromB2(_body->GetPosition()) == pose.position) || _body->GetAngle() != pose.angle)
            _body->SetTransform(ToB2(pose.position), pose.angle);
    }
    if (!Near(ShapeMatrix(Owner()), _shapeMatrix)) Rebuild();
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    if (_body) return _ownsBody ? nullptr : _rigidbody.Get();
    return FindRigidbody(GetObject());
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_wanted) {
        Detach(true);  // a pair changes kind: it ends, and begins again as the other kind
        Attach();
    }
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    Rebuild();
}

void Collider2D::SetDensity(float density) {
    _density = density;
    for (b2Fixture* f : _fixtures) f->SetDensity(std::max(0.0f, density));
    if (Rigidbody2D* rb = GetAttachedRigidbody()) rb->ApplyMass();
}

void Collider2D::SetFriction(float friction) {
    _friction = friction;
    for (b2Fixture* f : _fixtures) f->SetFriction(std::max(0.0f, friction));
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    for (b2Fixture* f : _fixtures) f->SetRestitution(std::max(0.0f, bounciness));
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    if (_fixtures.empty()) return point;
    b2Transform xf = CurrentTransform(Owner());
    b2CircleShape probe;
    probe.m_radius = 0;
    float best = b2_maxFloat;
    Vec2 result = point;
    for (b2Fixture* f : _fixtures) {
        const b2Shape* shape = f->GetShape();
        // Distances to the core shape; the rounding is added back by hand because a polygon's
        // radius also holds Box2D's collision skin, which is not part of the outline.
        float rounding = shape->m_radius - (shape->GetType() == b2Shape::e_polygon ? b2_polygonRadius : 0.0f);
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2DistanceInput in;
            in.proxyA.Set(shape, child);
            in.proxyB.Set(&probe, 0);
            in.transformA = xf;
            in.transformB = b2Transform(ToB2(point), b2Rot(0));
            in.useRadii = false;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            float distance = out.distance - rounding;
            if (distance <= 0) return point;  // inside
            if (distance < best) {
                best = distance;
                b2Vec2 toPoint = ToB2(point) - out.pointA;
                toPoint.Normalize();
                result = FromB2(out.pointA + rounding * toPoint);
            }
        }
    }
    return result;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (_fixtures.empty()) return false;
    b2Transform xf = CurrentTransform(Owner());
    for (b2Fixture* f : _fixtures)
        if (f->GetShape()->TestPoint(xf, ToB2(point))) return true;
    return false;
}

Bounds2D Collider2D::GetBounds() const {
    if (_fixtures.empty()) {
        Vec2 p = GetTransform().Position().XY();
        return {p, p};
    }
    b2Transform xf = CurrentTransform(Owner());
    b2AABB box;
    box.lowerBound.SetZero();  // set by the first shape; zeroed so the optimiser sees it defined
    box.upperBound.SetZero();
    bool first = true;
    for (b2Fixture* f : _fixtures) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB a;
            shape->ComputeAABB(&a, xf, child);
            if (shape->GetType() == b2Shape::e_polygon) {
                // ComputeAABB pads polygons by their skin; the bounds are the outline's.
                a.lowerBound += b2Vec2(b2_polygonRadius, b2_polygonRadius);
                a.upperBound -= b2Vec2(b2_polygonRadius, b2_polygonRadius);
            }
            if (first)
                box = a;
            else
                box.Combine(a);
            first = false;
        }
    }
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return _world && _world->Tracker().IsTouching(this, &other);
}

}  // namespace physics
