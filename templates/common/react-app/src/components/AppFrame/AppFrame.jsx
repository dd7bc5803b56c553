// The page of every React app: the loading screen while the models load, then
// the banner, the app's own content and the message line. An app whose
// models did not load says why instead of showing controls that cannot work.
import { useSelector } from 'react-redux';
import Banner from '../Banner/Banner.jsx';
import Loading from '../Loading/Loading.jsx';

export default function AppFrame({ bannerText, children }) {
  const { modelIsLoading, model, message } = useSelector((state) => state.classification);
  if (modelIsLoading) return <Loading />;
  return (
    <main className="app">
      <Banner alt={bannerText} />
      {model && children}
      {message && <p id="status" className="message" role="alert">{message}</p>}
    </main>
  );
}
